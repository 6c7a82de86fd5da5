#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class CurrencySetting;
}

namespace UI {

/// An amount of one currency beside its icon.
class CurrencyDisplay final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(CurrencyDisplay, Engine::Component);

    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> AmountLabel;

    void Init(const Gameplay::CurrencySetting* currency, double value, bool hasTooltip);
    /// Shows the amount and waits a frame.
    Engine::Task UpdateValue(double newAmount);

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent&) override { HideTooltip(); }

protected:
    void OnDisable() override { HideTooltip(); }

private:
    void ShowAmount(double amount) const;
    void HideTooltip();

    const Gameplay::CurrencySetting* _currency = nullptr;
    bool _isHover = false;
    bool _hasToolTip = false;
};

}  // namespace UI
