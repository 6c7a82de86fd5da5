#pragma once

#include "engine/scene/component.h"

namespace Gameplay {
class CurrencySetting;
}

namespace UI {

/// The run's balances, one row for each currency.
class CurrencyListDisplay final : public Engine::Component {
    REFLECT(CurrencyListDisplay, Engine::Component);

public:
    void Init();
    /// Counts to the new amount; ends at once before `Init`.
    Engine::Task UpdateValue(const Gameplay::CurrencySetting* currency, double newAmount);
};

}  // namespace UI
