#pragma once

#include "mobile/overwriters/ui_overwriter.h"

namespace Gameplay {
class ClawMachineBoxSetting;
class DungeonSpawnPositions;
}  // namespace Gameplay

namespace UI {
class HealthBar;
}

namespace Mobile {

/// Places the skip button, and moves the claw machine along with a room that is moved.
class ClawMachineUiOverwriter final : public UiOverwriter {
    REFLECT(ClawMachineUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    Engine::Vec2 _skipButtonPosition{0.0f};  ///< In the world.
    const Gameplay::DungeonSpawnPositions* _spawnPositionsOverwrite = nullptr;
    const Gameplay::ClawMachineBoxSetting* _clawMachineBoxSetting = nullptr;
};

/// Gives the stage larger health bars and intents, and other places to stand.
class DungeonUiOverwriter final : public UiOverwriter {
    REFLECT(DungeonUiOverwriter, UiOverwriter);

    void OverwriteUi() const override;

private:
    Engine::Ref<UI::HealthBar> _healthBarTemplate;
    float _intentFontSize = 38.5f;  ///< Written into the intent's template, for the rest of the process.
    const Gameplay::DungeonSpawnPositions* _spawnPositionsOverwrite = nullptr;
    Engine::Vec2 _healthBarOffset{0.0f};
};

}  // namespace Mobile
