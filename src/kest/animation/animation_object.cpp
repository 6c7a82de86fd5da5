/*
 * Runs the life cycle that all kinds of animation share. Starting and skipping go through
 * `Prepare`, which sets the state, stops what was playing and finds the component before any value
 * is touched. A natural end is reported through `OnComplete` and a forced one by `Abort`; skipping
 * reports nothing.
 */
#include "kest/animation/animation_object.h"

#include "engine/assets/fields.h"

namespace Kest {

FIELDS(AnimationObject) {}

std::unique_ptr<AnimationObject> AnimationObject::Clone() const {
    std::unique_ptr<AnimationObject> copy(static_cast<AnimationObject*>(Engine::CopyRecord(*this).release()));
    // A bare pointer, used for the label, so the pattern must outlive its clones.
    copy->_original = this;
    return copy;
}

std::string AnimationObject::Label(const std::string& prefix) const {
    return prefix + (_original ? _original->AssetName() : AssetName());
}

bool AnimationObject::Prepare(Engine::SceneObject* target, AnimationState state) {
    State = state;
    KillAnimation();
    return GetComponent(target);
}

void AnimationObject::Execute(Engine::SceneObject* target, bool resetStartValue, AnimationObjectHandler callback) {
    Callback = std::move(callback);
    if (!Prepare(target, AnimationState::AtStart)) {
        return;
    }
    // Must precede `SetToStartValue`, which would move the object that additive kinds measure
    // from.
    AnchorValues();
    if (resetStartValue) {
        SetToStartValue();
    }
    StartAnimation();
}

void AnimationObject::SkipToStart(Engine::SceneObject* target) {
    if (Prepare(target, AnimationState::AtStart)) {
        SetToStartValue();
    }
}

void AnimationObject::SkipToEnd(Engine::SceneObject* target) {
    if (Prepare(target, AnimationState::AtEnd)) {
        SetToEndValue();
    }
}

void AnimationObject::Abort() {
    // Set before the callback, because the behaviour reads the states of its animations there.
    State = AnimationState::Aborted;
    KillAnimation();
    if (Callback) {
        Callback(*this, State);
    }
}

void AnimationObject::OnComplete() {
    if (std::exchange(State, AnimationState::AtEnd) != AnimationState::AtEnd && Callback) {
        // A copy, because the callback may execute this animation again and so replace itself.
        const AnimationObjectHandler callback = Callback;
        callback(*this, AnimationState::AtEnd);
    }
}

}  // namespace Kest
