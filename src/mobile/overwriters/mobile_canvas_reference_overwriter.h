#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "mobile/game_state/game_state.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Gameplay {
class Game;
}

namespace UI {
class ClawTimer;
class CurrencyListDisplay;
class ExposedButton;
class IntroVideoPlayer;
class NotificationScreen;
class RoomEnterScreen;
class StageChangeDisplay;
}  // namespace UI

namespace Mobile {

class UiOverwriter;

/// Turns the main scene into the phone's: hands the game the phone's widgets in place of the desktop's, and from then
/// on shows those that suit the screen. It must come before `Game` in the scene, so that it starts first.
class MobileCanvasReferenceOverwriter final : public Engine::Component {
    REFLECT(MobileCanvasReferenceOverwriter, Engine::Component);

private:
    void Start() override;
    void Update() override;

    void ReplaceButtons(Gameplay::Game& game) const;
    void ReplaceDisplays(Gameplay::Game& game) const;
    void ReplaceClawControls(const Gameplay::Game& game) const;
    void ReplaceNotificationScreen() const;
    void MoveScreens(const Gameplay::Game& game) const;

    void OnStateEnter(GameState state);
    void ShowSideButtons(bool show) const;

    Engine::Ref<Engine::CanvasGroup> _buttonsCanvasGroup;
    Engine::Ref<UI::ExposedButton> _backpackButton;
    Engine::Ref<Engine::Image> _backpackImage;
    Engine::Ref<UI::ExposedButton> _clawMachineOverviewButton;
    Engine::Ref<UI::ExposedButton> _dungeonOverviewButton;
    Engine::Ref<UI::ExposedButton> _exitButton;
    Engine::Ref<UI::ExposedButton> _closeButton;
    Engine::Ref<Engine::CanvasGroup> _closeButtonCanvasGroup;
    Engine::Ref<UI::ExposedButton> _dungeonSkipButton;
    Engine::Ref<UI::ExposedButton> _dungeonClawButton;
    Engine::Ref<Engine::RectTransform> _cameraCanvasOverlaySaveArea;  ///< Its parent receives the popups.
    Engine::Ref<Engine::CanvasGroup> _gameUiCanvasGroup;
    Engine::Ref<Engine::Label> _floorLabel;  ///< Its parent shows together with the currencies.
    Engine::Ref<UI::CurrencyListDisplay> _currencyListDisplay;
    Engine::Ref<UI::ClawTimer> _clawTimer;
    Engine::Ref<UI::ClawTimer> _secondaryTimer;
    Engine::Ref<UI::NotificationScreen> _notificationScreen;
    Engine::Ref<UI::StageChangeDisplay> _stageChangeDisplay;
    Engine::Ref<UI::RoomEnterScreen> _roomEnterScreen;
    Engine::Ref<UI::IntroVideoPlayer> _videoPlayer;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisable;
    std::vector<const UiOverwriter*> _uiOverwriters;

    Engine::Ref<Engine::CanvasGroup> _exitButtonCanvasGroup;
    /// Decides whether health bars and intents catch a finger, which then would not steer the claw.
    Engine::Ref<Engine::CanvasGroup> _dungeonRaycaster;
};

}  // namespace Mobile
