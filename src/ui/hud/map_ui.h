#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace UI {

class CurrencyListDisplay;
class HealthBar;

/// The bar above the map: floor, health and money.
class MapUI final : public Engine::Component {
    REFLECT(MapUI, Engine::Component);

public:
    Engine::Ref<Engine::Label> FloorLabel;
    Engine::Ref<UI::HealthBar> HealthBar;
    Engine::Ref<CurrencyListDisplay> CurrencyDisplay;

    void Show();
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
};

}  // namespace UI
