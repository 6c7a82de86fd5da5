/*
 * Compares a price with the player's currency every frame, sets the button and its colours from
 * the result, and takes the price on a click. Until Init has supplied a currency, nothing counts
 * as affordable.
 */
#include "ui/widgets/buy_button.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/run/game.h"
#include "ui/hud/currency_display.h"
#include "ui/widgets/exposed_button.h"

namespace UI {

FIELDS(BuyButton) {
    FIELD(ButtonLabel).Required();
    FIELD(CurrencyDisplay).Required();
    FIELD(Button).Required();
    FIELD(NotAffordableColor);
    FIELD(AffordableColor);
    FIELD(HoverColor);
}

void BuyButton::Init(const Gameplay::CurrencySetting* currency, double cost) {
    _currency = currency;
    _cost = cost;
    CurrencyDisplay->Init(currency, cost, false);
}

void BuyButton::Update() {
    Gameplay::Game* game = Gameplay::Game::Instance;
    const bool isAffordable = game && _currency && game->HasCurrency(_currency, _cost);
    Button->Interactable = isAffordable && !Locked;
    CurrencyDisplay->AmountLabel->Color = isAffordable ? AffordableColor : NotAffordableColor;
    // Reads the `Interactable` set just above. A locked button thus shows no hover colour, yet
    // keeps the affordable colour if the player has enough.
    ButtonLabel->Color = Button->Interactable && Button->IsHovered() ? HoverColor : CurrencyDisplay->AmountLabel->Color;

    // `Interactable` was worked out in this same call, so it also guarantees that `game` is not
    // null and that the price can be paid.
    if (Button->Clicked() && Button->Interactable) {
        game->RemoveCurrency(_currency, _cost);
        OnBuySuccessful.Raise();
    }
}

}  // namespace UI
