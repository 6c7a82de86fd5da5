#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "mobile/game_state/game_state.h"

namespace Engine {
class CanvasGroup;
class Image;
class TextField;
}  // namespace Engine

namespace Gameplay {
class GameData;
}

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// The report button and its form. A report carries screenshots, the log and the saves of the current run.
class UserReportingUiManager final : public Engine::Component {
    REFLECT(UserReportingUiManager, Engine::Component);

public:
    /// Takes the screenshots, then opens the form.
    void StartUserReport();
    /// The form closes once the report has arrived; if it does not, the player's text stays.
    void SubmitReport();
    void CancelReport();
    void Show(bool popupEnabled, bool instant);
    void ClearFields();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    Engine::Task CaptureAndOpen();
    void FinishReport(bool hasArrived);

    bool _onlyShowButtonInStates = false;
    std::vector<GameState> _visibleReportButtonStates;
    Engine::Ref<UI::ExposedButton> _reportButton;
    Engine::Ref<UI::ExposedButton> _submitButton;
    Engine::Ref<UI::ExposedButton> _cancelButton;
    Engine::Ref<Engine::CanvasGroup> _popupCanvasGroup;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::SceneObject> _printscreenLoading;
    Engine::Ref<Engine::TextField> _mailInput;
    Engine::Ref<Engine::TextField> _messageInput;
    Engine::Ref<Engine::SceneObject> _errorMessageInput;  ///< Shaken when there is no message.
    Engine::Ref<Engine::SceneObject> _failureNotice;

    std::vector<std::shared_ptr<Gameplay::GameData>> _cachedGameDatas;
};

}  // namespace Mobile
