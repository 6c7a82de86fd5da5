/*
 * Demonstrates touch gestures by tweening the anchors, scale and alpha of a visual in a loop.
 * PlayAnimation first clears whatever ran before through StopAnimation, then stores the new state,
 * reserves room in the layout, switches the object on and calls BuildSequence. BuildSequence reads
 * the stored state, so the state has to be set before it runs.
 */
#include "mobile/tutorial/swipe_gesture_visualizer.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "mobile/tutorial/cover.h"

namespace Mobile {
namespace {

using Engine::Vec2;

// Anchors are fractions of the parent, with 0 at the left or bottom and 1 at the right or top.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};

constexpr float kTrackLength = 250.0f;
constexpr float kTrackWidth = 100.0f;

constexpr float kPressFadeSeconds = 0.1f;
constexpr float kPressHoldSeconds = 0.1f;
// Negative, so that the visual shrinks from its scale of 1 instead of growing.
constexpr Vec2 kPressPunch{-0.2f};
constexpr float kPressPunchSeconds = 0.2f;
constexpr int kPressVibrato = 1;
constexpr float kPressElasticity = 0.2f;

// The long side follows the motion: 250 by 100 for a sideways swipe, 100 by 250 for an upright
// one. None asks for no room at all.
Vec2 PreferredSize(SwipeState state) {
    using enum SwipeState;
    switch (state) {
        case SwipeHorizontal:
        case SwipeRight:
        case SwipeLeft:
            return {kTrackLength, kTrackWidth};
        case SwipeVertical:
        case SwipeDown:
        case SwipeUp:
            return {kTrackWidth, kTrackLength};
        case Click:
        case DoubleClick:
            return Vec2(kTrackWidth);
        case None:
            break;
    }
    return Vec2(0.0f);
}

}  // namespace

FIELDS(SwipeGestureVisualizer) {
    FIELD(_visualTransform).Required();
    FIELD(_canvasGroup).Required();
    FIELD(_layoutElement).Required();
    FIELD(_swipeDuration);
    FIELD(_fadeInDuration);
    FIELD(_fadeOutDuration);
    FIELD(_waitDuration);
    FIELD(_moveEase);
    FIELD(_fadeEase);
}

void SwipeGestureVisualizer::Start() {
    _canvasGroup->Alpha = 0.0f;
}

void SwipeGestureVisualizer::PlayAnimation(SwipeState state) {
    if (state == _currentSwipeState) {
        return;
    }
    StopAnimation();
    // None amounts to a plain stop, which has just been done.
    if (state != SwipeState::None) {
        _currentSwipeState = state;
        _layoutElement->SetPreferred(PreferredSize(state));
        Owner().SetActive(true);
        BuildSequence();
    }
}

void SwipeGestureVisualizer::StopAnimation() {
    // Killed before the reset below, or a running tween could overwrite the values that
    // ResetVisual restores.
    _sequence.Kill();
    _currentSwipeState = SwipeState::None;
    _layoutElement->SetPreferred(PreferredSize(SwipeState::None));
    Owner().SetActive(false);
    ResetVisual();
}

void SwipeGestureVisualizer::CoverTarget(const Engine::RectTransform& target) const {
    CoverScreenRect(*_visualTransform, target.ScreenRect());
}

void SwipeGestureVisualizer::BuildSequence() {
    _sequence = Engine::Tweens::Sequence(*this);
    using enum SwipeState;
    switch (_currentSwipeState) {
        // Swipes right, waits, and falls through to the left swipe, so one loop shows both
        // directions.
        case SwipeHorizontal:
            AppendSwipe(kRight);
            _sequence.AppendInterval(_waitDuration);
            [[fallthrough]];
        case SwipeLeft:
            AppendSwipe(kLeft);
            break;
        case SwipeVertical:
            AppendSwipe(kTop);
            _sequence.AppendInterval(_waitDuration);
            [[fallthrough]];
        case SwipeDown:
            AppendSwipe(kBottom);
            break;
        case SwipeRight:
            AppendSwipe(kRight);
            break;
        case SwipeUp:
            AppendSwipe(kTop);
            break;
        case Click:
            AppendPress(kPressHoldSeconds, true, true);
            break;
        // The first press neither holds nor fades out, and the second starts at full alpha, so the
        // visual stays lit between the two.
        case DoubleClick:
            AppendPress(0.0f, true, false);
            AppendPress(kPressHoldSeconds, false, true);
            break;
        case None:
            break;
    }
    // The closing wait separates one round from the next.
    _sequence.AppendInterval(_waitDuration).SetLoops(Engine::Tween::kForever).UseRealTime();
}

void SwipeGestureVisualizer::AppendSwipe(Vec2 anchor) const {
    // Both anchors move as one, which carries the visual without stretching it: a right swipe
    // takes x from 0.5 to 1.
    const auto slide = [this](Vec2 at) { _visualTransform->SetAnchors(at, at); };
    // The slide runs alongside the fade-in, and the fade-out follows. With the default durations
    // that is 1 second for both together and 1 for the fade-out.
    _sequence.Append(Fade(0.0f, 1.0f, _fadeInDuration).SetEase(_fadeEase))
        .Join(Engine::Tweens::FromTo(*this, kMiddle, anchor, _swipeDuration, slide).SetEase(_moveEase))
        .Append(Fade(1.0f, 0.0f, _fadeOutDuration).SetEase(_fadeEase));
}

// A click takes 0.2 seconds for the punch, with the shorter fade inside it, then 0.1 of hold and
// 0.1 of fade-out: 0.4 in all.
void SwipeGestureVisualizer::AppendPress(float holdSeconds, bool startsInvisible, bool fadesOut) const {
    _sequence.Append(Fade(startsInvisible ? 0.0f : 1.0f, 1.0f, kPressFadeSeconds))
        .Join(Engine::Tweens::PunchScale(_canvasGroup->Owner(), kPressPunch, kPressPunchSeconds, kPressVibrato,
                                         kPressElasticity))
        .AppendInterval(holdSeconds);
    if (fadesOut) {
        _sequence.Append(Fade(1.0f, 0.0f, kPressFadeSeconds));
    }
}

Engine::Tween SwipeGestureVisualizer::Fade(float from, float to, float seconds) const {
    return Engine::Tweens::FromTo(*this, from, to, seconds, [this](float alpha) { _canvasGroup->Alpha = alpha; });
}

void SwipeGestureVisualizer::ResetVisual() const {
    _canvasGroup->Alpha = 0.0f;
    // A gesture may be cut short in the middle of a press.
    _canvasGroup->Owner().SetLocalScale(Vec2(1.0f));
    _visualTransform->SetAnchors(kMiddle, kMiddle);
}

}  // namespace Mobile
