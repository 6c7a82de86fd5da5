/*
 * Leads from the end of a run to the store's review. The run-end event opens the popup, a yes goes
 * on to `RequestReview`, and that starts the two-step store flow. Preferences carry the state
 * between sessions: the version last requested for, and the day the popup was last shown.
 */
#include "mobile/services/review/review_requester.h"

#include "engine/app/application.h"
#include "engine/app/preferences.h"
#include "engine/assets/fields.h"
#include "engine/core/date_time.h"
#include "engine/core/enums.h"
#include "engine/core/log.h"
#include "mobile/services/review/review_popup.h"
#include "mobile/services/review/store_review_client.h"
#include "platforms/news/news_system.h"
#include "ui/popups/run_end_screen.h"
#include "utils/web_request_helper.h"

namespace Mobile {

using Engine::Preferences;

FIELDS(ReviewRequester) {
    FIELD(_requestCooldownInDays);
    FIELD(_usePopup);
    FIELD(_reviewPopup).Required();
}

void ReviewRequester::Init() {
    // A stored "1.4" under a running "1.5" makes this false, so a new version may ask again; the
    // popup's cooldown still applies across versions.
    _reviewRequested = Preferences::GetString(REVIEW_REQUESTED_KEY) == Engine::Application::Version();
    if (!_reviewRequested) {
        UI::RunEndScreen::OnRunEndButtonClicked.Subscribe(this, &ReviewRequester::OnRunEnded);
        _reviewPopup->OnAnswerReceived.Subscribe(this, &ReviewRequester::OnReviewPopupAnswer);
    }
}

void ReviewRequester::OnRunEnded() {
    // Without the popup the store is asked directly, and the cooldown plays no part.
    if (_usePopup) {
        ShowPopup();
    } else {
        RequestReview();
    }
}

void ReviewRequester::ShowPopup() {
    const Engine::DateTime now = Engine::DateTime::Now();
    const std::optional<Engine::DateTime> lastShown = Engine::DateTime::Parse(Preferences::GetString(POPUP_SHOWN));
    // With 365 days, a popup shown 364 days ago ends the call here, and one shown 365 days ago
    // does not. A date that is missing or does not parse counts as never shown, so `ToShortString`
    // must stay readable to `Parse`.
    if (lastShown && now.DaysSince(*lastShown) < _requestCooldownInDays) {
        return;
    }
    // Stored before the answer, so a player who leaves the popup unanswered also waits out the
    // cooldown.
    Preferences::SetString(POPUP_SHOWN, now.ToShortString());
    Preferences::Save();
    _reviewPopup->Show(true, false);
}

void ReviewRequester::OnReviewPopupAnswer(bool accepted) {
    Preferences::SetInt(POPUP_ANSWER, accepted ? 1 : 0);
    // A no keeps the subscriptions, so a later run end can ask again after the cooldown.
    if (accepted) {
        RequestReview();
    }
}

void ReviewRequester::RequestReview() {
    if (std::exchange(_reviewRequested, true)) {
        Engine::Log::Error("Review Request was already sent - we don't want to annoy the player");
        return;
    }
    Engine::Log::Info("Review Requested");
    StopListening();
    // Saved before the store flow starts, so a flow that fails is not tried again for this
    // version.
    Preferences::SetString(REVIEW_REQUESTED_KEY, Engine::Application::Version());
    Preferences::Save();
    StartTask(RunStoreFlow());
}

// Clears the stored keys alone; a live requester keeps its `_reviewRequested` until `Init` reads
// the preferences again.
void ReviewRequester::ClearPlayerPrefEntry() {
    for (const char* key : {REVIEW_REQUESTED_KEY, POPUP_SHOWN, POPUP_ANSWER}) {
        Preferences::DeleteKey(key);
    }
}

Engine::Task ReviewRequester::FetchRemoteConfig() {
    const std::string address = Platforms::NewsSystem::Feed().ReviewConfigAddress();
    Engine::Log::Info("{}", address);
    const auto response = Engine::Web::Send(Utils::WebRequestHelper::Get(address));
    co_await Engine::Until([response] { return response->IsDone(); });
    Engine::Log::Info("{}", response->Succeeded() ? response->Body : response->Error);
}

void ReviewRequester::Destroyed() {
    Engine::Destroy(Owner());
}

void ReviewRequester::StopListening() const {
    UI::RunEndScreen::OnRunEndButtonClicked.Unsubscribe(this);
    // At withdrawal the popup may be gone already.
    if (_reviewPopup) {
        _reviewPopup->OnAnswerReceived.Unsubscribe(this);
    }
}

Engine::Task ReviewRequester::RunStoreFlow() {
    FolderStoreReview store(Engine::Application::DataFolder() / "StoreReviews");
    ReviewFlow flow = co_await store.RequestReviewFlow();
    if (flow.Error == EReviewError::NoError) {
        // The launch result overwrites the request's, so the check below covers both steps.
        flow.Error = co_await store.LaunchReviewFlow(flow.ReviewInfo);
    }
    if (flow.Error == EReviewError::NoError) {
        Engine::Log::Info("Successfully sent a Review");
    } else {
        Engine::Log::Error("{}", Engine::EnumName(flow.Error));
    }
}

}  // namespace Mobile
