#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace UI {
class CharacterSelectionScreen;
class StartMenu;
}  // namespace UI

namespace Mobile {

/// Lets the back key quit the game from the bare title screen.
class AndroidExitCheck final : public Engine::Component {
    REFLECT(AndroidExitCheck, Engine::Component);

protected:
    void LateUpdate() override;

private:
    bool IsAnyScreenOpen() const;

    Engine::Ref<UI::StartMenu> _startMenu;
    Engine::Ref<UI::CharacterSelectionScreen> _startGameScreen;
    std::vector<Engine::Ref<Engine::SceneObject>> _popups;  ///< Whatever else takes the back key while it is shown.
    bool _wasAnyScreenOpen = false;
};

}  // namespace Mobile
