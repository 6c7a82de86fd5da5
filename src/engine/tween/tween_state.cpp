#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

void Call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

void TweenState::Seek(double time) {
    // Times are sums of floats; without some slack, a sequence could end a hair before its last member.
    constexpr double kSlack = 1e-5;
    const bool isAtEnd = Loops != Tween::kForever && time + kSlack >= TotalDuration();
    if (!IsAlive() || (isAtEnd && IsComplete)) {
        return;
    }
    if (time + kSlack < Delay) {
        Rewind();
        return;
    }
    _isRewound = false;
    if (!std::exchange(_hasBegun, true)) {
        Call(OnStart);
        Call(Begin);
    }
    const double loops = Duration > 0.0f ? std::max(0.0, time - Delay) / Duration : 0.0;
    const int loop = isAtEnd ? std::max(Loops, 1) - 1 : ToInt(loops);
    if (loop > _loop && !Members.empty()) {
        Show(_loop, 1.0f);
        Show(loop, 0.0f);
    }
    _loop = loop;
    Show(loop, isAtEnd ? 1.0f : static_cast<float>(loops - loop));
    Call(OnUpdate);
    IsComplete = isAtEnd;
    if (isAtEnd && IsAlive()) {
        Call(OnComplete);
    }
}

void TweenState::Show(int loop, float progress) {
    if (LoopType == ELoopType::Yoyo && loop % 2 == 1) {
        progress = 1.0f - progress;
    }
    const float eased = EaseCurve ? EaseCurve->Evaluate(progress * EaseCurve->Duration()) : Eased(Ease, progress);
    if (Apply) {
        Apply(LoopType == ELoopType::Incremental ? eased + static_cast<float>(loop) : eased);
    }
    const float time = eased * Duration;
    // Members that lie ahead are undone last to first, so that the earliest has the last word on a shared value.
    for (std::size_t i = Members.size(); i-- > 0;) {
        if (time < Members[i].StartTime || (time == 0.0f && Members[i].State->IsComplete && Duration > 0.0f)) {
            Members[i].State->Rewind();
        }
    }
    for (std::size_t i = 0; i < Members.size() && !IsKilled; ++i) {
        Members[i].State->Seek(time - Members[i].StartTime);
    }
}

void TweenState::Rewind() {
    if (!std::exchange(_isRewound, true) && IsAlive()) {
        IsComplete = false;
        _loop = 0;
        Show(0, 0.0f);
    }
}

}  // namespace Engine
