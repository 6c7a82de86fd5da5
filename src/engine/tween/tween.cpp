/*
 * Makes tweens, configures them through weak handles and plays them once per frame. Run puts each
 * new state in a shared list that owns it, and Advance adds the frame's time and hands the sum to
 * Seek, which applies values and runs callbacks. A tween added to a sequence leaves that list; the
 * sequence then owns it and seeks it in its own time. Handles never keep a state alive, so calls
 * on an ended tween find nothing to change.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<TweenState>>& Playing() {
    static std::vector<std::shared_ptr<TweenState>> playing;
    return playing;
}

// Members of a sequence don't count, even while they run, because their sequence drives them.
bool IsPlaying(const TweenState& state) {
    return state.IsAlive() && !state.IsComplete && !state.IsInSequence;
}

// The seek must come before the flag, since Seek returns at once on a killed state and OnComplete
// would be lost.
void KillState(TweenState& state, bool complete) {
    if (complete && state.Loops != Tween::kForever) {
        state.Seek(state.TotalDuration());
    }
    state.IsKilled = true;
}

}  // namespace

// The locked pointer keeps the state alive while the change runs, even if a callback drops it from
// the list.
template <class Change>
Tween Tween::With(const Change& change) const {
    if (const auto state = _state.lock()) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetEase(EEase ease) const {
    return With([&](TweenState& state) { state.Ease = ease; });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenState& state) { state.EaseCurve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetLoops(int count, ELoopType type) const {
    return With([&](TweenState& state) {
        // Anything below -1 becomes endless. A count of 0 plays once, as TotalDuration counts at
        // least one loop.
        state.Loops = std::max(count, kForever);
        state.LoopType = type;
    });
}

Tween Tween::UseRealTime(bool real) const {
    return With([&](TweenState& state) { state.UsesRealTime = real; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.OnComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // On a sequence of 1 s, appending a 0.5 s tween starts it at 1 and makes the duration 1.5; a
    // Join after that starts at 1 too.
    return With([&](TweenState& state) { state.LastAppendTime = state.Duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](const TweenState& state) { Insert(state.LastAppendTime, tween); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With([&](TweenState& state) {
        if (const auto member = tween._state.lock()) {
            member->IsInSequence = true;
            // The upper bound puts a member after those with the same start time, so ties keep the
            // order in which they were added.
            const auto later = std::ranges::upper_bound(state.Members, time, {}, &TweenState::Member::StartTime);
            state.Members.insert(later, {time, member});
            // The member's length is read only here, so a later change to its delay or loops
            // doesn't lengthen the sequence.
            state.Duration = std::max(state.Duration, time + member->TotalDuration());
        }
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        // A Join after an interval starts with the interval, not behind it.
        state.LastAppendTime = state.Duration;
        state.Duration += seconds;
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenState& state) {
        state.LastAppendTime = state.Duration;
        InsertCallback(state.Duration, std::move(callback));
    });
}

Tween Tween::InsertCallback(float time, std::function<void()> callback) const {
    return With([&](const TweenState& state) {
        if (state.Target) {
            // The callback becomes a tween of no length, which completes as soon as the sequence's
            // time reaches it.
            Insert(time, Tweens::After(*state.Target, 0.0f, std::move(callback)));
        }
    });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    // Unlike IsPlaying, this counts members of a sequence.
    return state && state->IsAlive() && !state->IsComplete;
}

void Tween::Kill(bool complete) const {
    With([complete](TweenState& state) { KillState(state, complete); });
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

namespace Tweens {

Tween Run(const Object& target, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->Target = &target;
    state->Duration = std::max(0.0f, seconds);
    state->Apply = std::move(apply);
    state->Begin = std::move(begin);
    Playing().push_back(state);
    return Tween(state);
}

Tween Sequence(const Object& target) {
    // The duration starts at 0 and grows with each insertion. Linear easing keeps the sequence's
    // time even, so members play at their own pace.
    return Run(target, 0.0f, {}).SetEase(EEase::Linear);
}

Tween After(const Object& target, float seconds, std::function<void()> callback) {
    return Run(target, seconds, {}).OnComplete(std::move(callback));
}

void Kill(const Object& target, bool complete) {
    // Works on a copy because completing a tween runs callbacks, which may add tweens and so
    // invalidate iterators into the list.
    for (const auto& state : std::vector(Playing())) {
        if (IsPlaying(*state) && state->Target == &target) {
            KillState(*state, complete);
        }
    }
}

bool IsTweening(const Object& target) {
    return std::ranges::any_of(Playing(),
                               [&](const auto& state) { return IsPlaying(*state) && state->Target == &target; });
}

void Advance() {
    auto& playing = Playing();
    // Tweens made by callbacks are appended, and begin next frame.
    const std::size_t count = playing.size();
    // An index survives the list growing in a callback, and the state itself stays put because the
    // list holds only pointers.
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *playing[i];
        const float delta = state.UsesRealTime ? Time::RealDelta() : Time::Delta();
        // With no time passing, nothing is sought, so a tween made during a pause doesn't begin
        // until time moves again.
        if (!IsPlaying(state) || delta == 0.0f) {
            continue;
        }
        state.Elapsed += delta;
        try {
            state.Seek(state.Elapsed);
        } catch (const std::exception& error) {
            // A throwing callback ends only its own tween; the rest still advance this frame.
            Log::Exception(error);
            state.IsKilled = true;
        }
    }
    // Erasing waits until after the loop so that the indices hold. It also lets go of tweens that
    // have joined a sequence.
    std::erase_if(playing, [](const auto& state) { return !IsPlaying(*state); });
}

void KillAll() {
    // Nothing is sought here, so no tween jumps to its end or calls OnComplete.
    Playing().clear();
}

}  // namespace Tweens
}  // namespace Engine
