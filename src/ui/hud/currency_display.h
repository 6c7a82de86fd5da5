#pragma once

#include "ui/hud/tooltip_source.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class CurrencySetting;
}

namespace UI {

/// An amount of one currency beside its icon.
class CurrencyDisplay final : public TooltipSource {
    REFLECT(CurrencyDisplay, Engine::Component);

    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> AmountLabel;

    void Init(const Gameplay::CurrencySetting* currency, double value, bool hasTooltip);
    /// Shows the amount and waits a frame.
    Engine::Task UpdateValue(double newAmount);

    void GetTooltip(std::string& title, std::string& description) const override;

private:
    void ShowAmount(double amount) const;

    const Gameplay::CurrencySetting* _currency = nullptr;
    bool _hasToolTip = false;
};

}  // namespace UI
