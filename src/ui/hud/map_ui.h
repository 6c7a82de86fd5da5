#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The bar above the map: floor, health and money.
class MapUI final : public Engine::Component {
    REFLECT(MapUI, Engine::Component);

public:
    void Show();
    void Hide();
    bool IsShown() const;
};

}  // namespace UI
