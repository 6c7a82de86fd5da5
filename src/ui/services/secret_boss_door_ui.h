#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The Keeper's door, which opens to the right parts.
class SecretBossDoorUI final : public Engine::Component {
    REFLECT(SecretBossDoorUI, Engine::Component);

public:
    bool EnterBossRoom = false;  ///< The player chose to go through.

    void Init();
    /// Ends when the player has finished here.
    Engine::Task ShowAndWait();
    void CleanUp();
};

}  // namespace UI
