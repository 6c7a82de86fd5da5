#pragma once

#include "kest/common/component_publisher.h"

namespace Mobile {

class ReviewPopup;

/// After a won run, asks at most once a year whether the player would rate the game, and on a yes opens the store's
/// review, at most once for each version of the game.
class ReviewRequester final : public Kest::ComponentPublishBehaviour<ReviewRequester> {
    REFLECT(ReviewRequester, Engine::Component);

public:
    static constexpr const char* REVIEW_REQUESTED_KEY = "review-requested";
    static constexpr const char* POPUP_SHOWN = "popup-shown";
    static constexpr const char* POPUP_ANSWER = "popup-answer";

    void Init();
    void OnRunEnded();
    void ShowPopup();
    void OnReviewPopupAnswer(bool accepted);
    void RequestReview();

    static void ClearPlayerPrefEntry();
    /// Only logs what the content service says about reviews.
    static Engine::Task FetchRemoteConfig();

protected:
    void OnStart() override { Init(); }
    void OnWithdraw() override { StopListening(); }
    void Destroyed() override;

private:
    void StopListening() const;
    static Engine::Task RunStoreFlow();

    int _requestCooldownInDays = 365;
    bool _usePopup = true;
    Engine::Ref<ReviewPopup> _reviewPopup;
    bool _reviewRequested = false;
};

}  // namespace Mobile
