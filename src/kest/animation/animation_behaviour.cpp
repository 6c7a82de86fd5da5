/*
 * Plays the animations that content lists for a set of targets as one group. The patterns are
 * cloned on first use, and the operations reach the clones through `ForEachAnimation`, which
 * initialises first, so they also work before `OnCreate`. `Execute` gives each clone a callback
 * into `OnComplete`, which ends the run once no clone is short of its end.
 */
#include "kest/animation/animation_behaviour.h"

#include "engine/assets/fields.h"

namespace Kest {

using Engine::SceneObject;

FIELDS(AnimationBehaviourData) {
    FIELD(AnimationTarget);
    FIELD(AnimationObjects);
}

void AnimationBehaviourData::Initialize(SceneObject& defaultTarget) {
    if (std::exchange(Initialized, true)) {
        return;
    }
    if (!AnimationTarget) {
        AnimationTarget = &defaultTarget;
    }
    // A copied entry shares the original's clones through the shared pointers. Clearing the list
    // drops only this entry's hold on them.
    AnimationObjectsRuntime.clear();
    for (const AnimationObject* pattern : AnimationObjects) {
        // An empty slot in content stays as a null clone, which `ForEachAnimation` passes over.
        AnimationObjectsRuntime.push_back(pattern ? pattern->Clone() : nullptr);
    }
}

FIELDS(AnimationBehaviour) {
    FIELD(PlayOnEnable);
    FIELD(Data);
    FIELD(OnAnimationStart);
    FIELD(OnAnimationComplete);
    FIELD(OnAnimationReset);
}

// Not in `OnDestroy`: a behaviour can be played without ever having been created.
AnimationBehaviour::~AnimationBehaviour() {
    // `Abort` would otherwise initialise here, cloning every pattern only to stop it.
    if (_isInitialized) {
        Abort();
    }
}

void AnimationBehaviour::Initialize() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    for (AnimationBehaviourData& entry : Data) {
        // A copy of a live behaviour arrives with the original's animations.
        entry.Initialized = false;
        entry.Initialize(Owner());
    }
}

void AnimationBehaviour::OnEnable() {
    if (PlayOnEnable) {
        Execute();
    }
}

void AnimationBehaviour::OnMessage(std::string_view name) {
    if (name == "Execute") {
        // A message carries no arguments, so this plays from the start values and drops the
        // callback of an earlier run.
        Execute();
    } else if (name == "Abort") {
        Abort();
    } else if (name == "ResetBehaviour") {
        ResetBehaviour();
    }
}

void AnimationBehaviour::ForEachAnimation(const std::function<void(AnimationObject&, SceneObject*)>& action) {
    Initialize();
    for (const AnimationBehaviourData& entry : Data) {
        for (const std::shared_ptr<AnimationObject>& animation : entry.AnimationObjectsRuntime) {
            if (animation) {
                action(*animation, entry.AnimationTarget);
            }
        }
    }
}

void AnimationBehaviour::Execute(bool resetStartValue, AnimationCallbackHandler callback) {
    _callback = std::move(callback);
    _isRunning = true;
    _isCompleted = false;
    // So that one which ends at once does not find the others still at the end of their last run.
    ForEachAnimation([](AnimationObject& animation, SceneObject*) { animation.State = AnimationState::AtStart; });
    ForEachAnimation([&](AnimationObject& animation, SceneObject* target) {
        animation.Execute(target, resetStartValue,
                          [this](AnimationObject&, AnimationState state) { OnComplete(state); });
    });
    OnAnimationStart.Invoke();
}

void AnimationBehaviour::OnComplete(AnimationState state) {
    // Two animations: when the first ends, the other is still `AtStart`, so nothing happens; when
    // the second ends, both are `AtEnd` and the run completes. An aborted one can never complete
    // it, as `&=` cannot turn false back to true.
    bool allAtEnd = state != AnimationState::Aborted;
    ForEachAnimation([&allAtEnd](const AnimationObject& animation, SceneObject*) {
        allAtEnd &= animation.State == AnimationState::AtEnd;
    });
    if (!allAtEnd || _isCompleted) {
        return;
    }
    // Both flags change before the callback, because it may ask `IsRunning` or execute this
    // behaviour again. `ButtonAnimationBehaviour::TryUp` does ask.
    _isRunning = false;
    _isCompleted = true;
    // A copy, since a new `Execute` from inside the callback replaces `_callback`.
    if (const AnimationCallbackHandler callback = _callback) {
        callback();
    }
    OnAnimationComplete.Invoke();
}

void AnimationBehaviour::ExecuteAnimationImmediate() {
    ForEachAnimation([](AnimationObject& animation, SceneObject* target) { animation.SkipToEnd(target); });
    _isCompleted = true;
    OnAnimationComplete.Invoke();
}

void AnimationBehaviour::Abort() {
    // Each clone reports its abort to `OnComplete`, which returns early, so neither the callback
    // nor the completion event follows.
    _isRunning = false;
    ForEachAnimation([](AnimationObject& animation, SceneObject*) { animation.Abort(); });
}

void AnimationBehaviour::ResetBehaviour() {
    _callback = {};
    _isRunning = false;
    _isCompleted = false;
    ForEachAnimation([](AnimationObject& animation, SceneObject* target) { animation.SkipToStart(target); });
    OnAnimationReset.Invoke();
}

}  // namespace Kest
