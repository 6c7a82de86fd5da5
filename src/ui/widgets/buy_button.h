#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Graphic;
}

namespace Gameplay {
class CurrencySetting;
}

namespace UI {

class CurrencyDisplay;
class ExposedButton;

/// Shows a price, is greyed while the player cannot afford it, and charges it on a click.
class BuyButton final : public Engine::Component {
    REFLECT(BuyButton, Engine::Component);

    /// Raised once the price is paid.
    Engine::Event<> OnBuySuccessful;

    Engine::Ref<Engine::Graphic> ButtonLabel;
    Engine::Ref<UI::CurrencyDisplay> CurrencyDisplay;
    Engine::Ref<ExposedButton> Button;
    Engine::Color NotAffordableColor;
    Engine::Color AffordableColor;
    Engine::Color HoverColor;
    /// Set by its screen to stop all buying. The button's own `Interactable` is overwritten every frame.
    bool Locked = false;

    void Init(const Gameplay::CurrencySetting* currency, double cost);
    void UpdateCost(double cost) { Init(_currency, cost); }
    double Cost() const { return _cost; }

private:
    void Update() override;

    const Gameplay::CurrencySetting* _currency = nullptr;
    double _cost = 0.0;
};

}  // namespace UI
