#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace Gameplay {
class CurrencySetting;
}

namespace UI {

class CurrencyDisplay;

/// The run's balances, one entry for each currency.
class CurrencyListDisplay final : public Engine::Component {
    REFLECT(CurrencyListDisplay, Engine::Component);

public:
    Engine::Ref<CurrencyDisplay> DisplayTemplate;
    Engine::OrderedMap<const Gameplay::CurrencySetting*, Engine::Ref<CurrencyDisplay>> CurrencyDisplays;
    Engine::Event<bool> OnVisibilityChanged;

    void Init();
    /// Ends at once for a currency that the run did not have at the last `Init`.
    Engine::Task UpdateValue(const Gameplay::CurrencySetting* currency, double newAmount);

protected:
    void OnEnable() override { OnVisibilityChanged.Raise(true); }
    void OnDisable() override { OnVisibilityChanged.Raise(false); }
};

}  // namespace UI
