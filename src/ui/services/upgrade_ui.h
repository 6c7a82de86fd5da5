#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The smith, who upgrades items for a fee.
class UpgradeUI final : public Engine::Component {
    REFLECT(UpgradeUI, Engine::Component);

public:
    void Init();
    /// Ends when the player has finished here.
    Engine::Task ShowAndWait();
};

}  // namespace UI
