#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The alchemist, who changes an item's material for a fee.
class AlchemistUI final : public Engine::Component {
    REFLECT(AlchemistUI, Engine::Component);

public:
    void Init();
    /// Ends when the player has finished here.
    Engine::Task ShowAndWait();
};

}  // namespace UI
