/*
 * Shows a currency's icon with an amount rounded down. Init sets the icon, the amount and the
 * tooltip choice; later changes go through UpdateValue, which touches the number alone.
 */
#include "ui/hud/currency_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/settings/currency_setting.h"
#include "utils/extension_methods.h"

namespace UI {

FIELDS(CurrencyDisplay) {
    FIELD(Icon).Required();
    FIELD(AmountLabel).Required();
}

void CurrencyDisplay::Init(const Gameplay::CurrencySetting* currency, double value, bool hasTooltip) {
    _currency = currency;
    _hasToolTip = hasTooltip;
    // A null currency clears the sprite, and GetTooltip then leaves its strings untouched.
    Icon->SetSprite(currency ? currency->Icon : nullptr);
    ShowAmount(value);
}

Engine::Task CurrencyDisplay::UpdateValue(double newAmount) {
    ShowAmount(newAmount);
    co_await Engine::NextFrame();
}

void CurrencyDisplay::GetTooltip(std::string& title, std::string& description) const {
    if (_currency && _hasToolTip) {
        title = _currency->Name.ToString();
        description = _currency->Description.ToString();
    }
}

void CurrencyDisplay::ShowAmount(double amount) const {
    // The floor turns 12.9 into 12, where FormatStat would give 13.
    AmountLabel->SetText(Utils::ExtensionMethods::ToCompactNumberString(std::floor(amount)));
}

}  // namespace UI
