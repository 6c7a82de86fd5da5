#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace Engine {

/// A tween is a function of the time since it was made, so a sequence plays its members by telling them the time.
struct TweenState {
    struct Member {
        float StartTime;
        std::shared_ptr<TweenState> State;
    };

    Ref<const Object> Target;
    float Duration = 0.0f;
    float Delay = 0.0f;
    int Loops = 1;
    ELoopType LoopType = ELoopType::Restart;
    EEase Ease = EEase::OutQuad;
    std::optional<Curve> EaseCurve;
    bool UsesRealTime = false;

    std::function<void()> Begin;
    std::function<void(float)> Apply;
    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;

    std::vector<Member> Members;
    float LastAppendTime = 0.0f;
    bool IsInSequence = false;

    double Elapsed = 0.0;
    bool IsKilled = false;
    bool IsComplete = false;

    bool IsAlive() const { return !IsKilled && Target; }
    /// With the delay and all loops; an endless tween counts one loop.
    float TotalDuration() const { return Delay + Duration * static_cast<float>(std::max(Loops, 1)); }
    void Seek(double time);

private:
    void Show(int loop, float progress);
    void Rewind();

    int _loop = 0;
    bool _hasBegun = false;
    bool _isRewound = true;
};

}  // namespace Engine
