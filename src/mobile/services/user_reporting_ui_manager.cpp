/*
 * Runs the form with which a player reports a problem. The report button starts `CaptureAndOpen`,
 * which takes the screenshots before the form covers the game; submitting sends the text with the
 * cached runs and the log, and the reply ends in `FinishReport`. Game events keep
 * `_cachedGameDatas` current in the background, so the runs are at hand whenever a report is sent.
 */
#include "mobile/services/user_reporting_ui_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "gameplay/run/game.h"
#include "kest/diagnostics/log_message_recorder.h"
#include "kest/diagnostics/user_report_manager.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/services/fade.h"
#include "platforms/handlers/mobile_handler.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kShakeSeconds = 0.1f;
constexpr Engine::Vec2Int kThumbnailSize{256, 256};
constexpr Engine::Vec2Int kScreenshotSize{1920, 1080};

std::string UserId() {
    Platforms::MobileHandler* handler = Platforms::MobileHandler::Current();
    return handler && handler->IsAuthenticated() ? handler->GetUserId() : "No user id";
}

// Two runs become SaveGame_0.dat and SaveGame_1.dat, with the log last; with no run the log goes
// alone. The runs are turned into bytes here, so they show their state at sending, not at caching.
std::vector<Kest::UserReportAttachment> Attachments(const std::vector<std::shared_ptr<Gameplay::GameData>>& runs) {
    std::vector<Kest::UserReportAttachment> attachments;
    for (size_t i = 0; i < runs.size(); ++i) {
        attachments.push_back({fmt::format("Save Game{}", i), fmt::format("SaveGame_{}.dat", i),
                               "application/octet-stream", runs[i]->ToByteArray()});
    }
    attachments.push_back(Kest::LogMessageRecorder::ToUserReportAttachment());
    return attachments;
}

}  // namespace

FIELDS(UserReportingUiManager) {
    FIELD(_onlyShowButtonInStates);
    FIELD(_visibleReportButtonStates);
    FIELD(_reportButton).Required();
    FIELD(_submitButton).Required();
    FIELD(_cancelButton).Required();
    FIELD(_popupCanvasGroup).Required();
    FIELD(_background).Required();
    FIELD(_printscreenLoading).Required();
    FIELD(_mailInput).Required();
    FIELD(_messageInput).Required();
    FIELD(_errorMessageInput).Required();
    FIELD(_failureNotice).Required();
}

void UserReportingUiManager::StartUserReport() {
    StartTask(CaptureAndOpen());
}

void UserReportingUiManager::SubmitReport() {
    if (_messageInput->Text().empty()) {
        Engine::Tweens::Kill(*_errorMessageInput);
        // A shake that was cut short can leave the field at an odd scale, and the next one would
        // start from there.
        _errorMessageInput->SetLocalScale(Engine::Vec2(1.0f));
        Engine::Tweens::ShakeScale(*_errorMessageInput, kShakeSeconds, Engine::Vec2(1.0f)).UseRealTime();
        return;
    }
    // Stays disabled until `FinishReport`, so a second press cannot send the same report while the
    // first is under way.
    _submitButton->Interactable = false;
    _failureNotice->SetActive(false);
    // The reply may come after the form is destroyed, so the callback holds a reference it can
    // test instead of a plain `this`.
    Kest::UserReportManager::CreateAndSendUserReport(
        UserId(), _mailInput->Text().empty() ? "no email" : _mailInput->Text(), _messageInput->Text(),
        Attachments(_cachedGameDatas), [form = Engine::Ref(this)](bool hasArrived) {
            if (hasArrived) {
                Engine::Log::Info("Sent User Report");
            }
            if (form) {
                form->FinishReport(hasArrived);
            }
        });
}

void UserReportingUiManager::CancelReport() {
    Show(false, false);
}

void UserReportingUiManager::Show(bool popupEnabled, bool instant) {
    _background->Owner().SetActive(popupEnabled);
    // Runs on opening and on closing, so typed text does not survive either. It also switches off
    // the loading sign, which is why `CaptureAndOpen` turns that on after its first `Show`.
    ClearFields();
    FadeInOrOut(*_popupCanvasGroup, popupEnabled, instant ? 0.0f : kFadeSeconds);
}

void UserReportingUiManager::ClearFields() {
    _mailInput->SetText("");
    _messageInput->SetText("");
    _printscreenLoading->SetActive(false);
    _failureNotice->SetActive(false);
}

void UserReportingUiManager::OnCreate() {
    // Not in `Start`: the game announces its run in its own.
    Gameplay::Game::OnGameStarted.Subscribe(this, [this](Gameplay::GameData&, bool isNewGame) {
        // A new game gives a count of 0 and empties the cache; a continued one gives 1 and leaves
        // just that run. The run comes from `Game::Instance` because the event's plain reference
        // cannot share ownership.
        _cachedGameDatas.assign(isNewGame ? 0 : 1, Gameplay::Game::Instance->Data);
    });
    Gameplay::Game::OnEncounterEnded.Subscribe(this, [this](Gameplay::GameData&, bool isDead) {
        // A survived encounter replaces the cache with the current run. A death adds to it
        // instead, so a continued run that ends in its first encounter leaves two entries.
        if (!isDead) {
            _cachedGameDatas.clear();
        }
        _cachedGameDatas.push_back(Gameplay::Game::Instance->Data);
    });
}

void UserReportingUiManager::Start() {
    Show(false, true);
    if (_onlyShowButtonInStates) {
        GameStateInterpreter::OnStateEnter.Subscribe(this, [this](GameState state) {
            // The button follows the state just entered and is shown if that state is in the list;
            // without the option its visibility is not tied to states.
            _reportButton->Owner().SetActive(std::ranges::count(_visibleReportButtonStates, state) > 0);
        });
    }
}

// At most one action is taken per frame, with the report button first and cancel last.
void UserReportingUiManager::Update() {
    if (_reportButton->Clicked(true, true)) {
        StartUserReport();
    } else if (_submitButton->Clicked(true, true)) {
        SubmitReport();
    } else if (_cancelButton->Clicked(true, true)) {
        CancelReport();
    }
}

Engine::Task UserReportingUiManager::CaptureAndOpen() {
    // Closes instantly, as a form still fading out would be in the pictures.
    Show(false, true);
    _printscreenLoading->SetActive(true);
    _reportButton->Owner().SetActive(false);
    // Gives the hidden form and button a frame to leave the screen before the capture.
    co_await Engine::NextFrame();
    if (Kest::UserReportingClient* client = Kest::UserReportManager::Client()) {
        // Drops the pictures of an earlier report. Without a client the form still opens, just
        // with no screenshots taken.
        client->ClearScreenshots();
        client->TakeScreenshot(kThumbnailSize.x, kThumbnailSize.y);
        client->TakeScreenshot(kScreenshotSize.x, kScreenshotSize.y);
    }
    _reportButton->Owner().SetActive(true);
    Show(true, false);
}

void UserReportingUiManager::FinishReport(bool hasArrived) {
    _submitButton->Interactable = true;
    if (hasArrived) {
        Show(false, false);
    } else {
        // `Show` is not called on failure, so the form stays open with its text and the player can
        // submit it again.
        _failureNotice->SetActive(true);
    }
}

}  // namespace Mobile
