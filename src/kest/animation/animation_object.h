#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kest {

enum class AnimationState { AtStart = 0, Running = 1, Aborted = 2, AtEnd = 3 };

struct AnimationProperties {
    Engine::EEase Ease = Engine::EEase::OutQuad;
    float Duration = 0.0f;
    float Delay = 0.0f;
};

template <class T>
struct AnimationPropertiesTo : AnimationProperties {
    T Value{};
};

template <class T>
struct AnimationPropertiesFromTo : AnimationProperties {
    T ValueFrom{};
    T ValueTo{};
};

/// Animates one property of one kind of component. The asset is a pattern: a behaviour plays private copies of it.
class AnimationObject : public Engine::Asset {
    REFLECT(AnimationObject, Engine::Asset);

    using AnimationObjectHandler = std::function<void(AnimationObject&, AnimationState)>;

    AnimationState State = AnimationState::AtStart;
    AnimationObjectHandler Callback;

    std::unique_ptr<AnimationObject> Clone() const;
    /// The kind and the asset's own name, as a label.
    virtual std::string Name() const = 0;

    /// Without `resetStartValue` it starts from wherever the property is. A target that lacks the component is left
    /// alone, and the animation never ends.
    void Execute(Engine::SceneObject* target, bool resetStartValue, AnimationObjectHandler callback);
    void SkipToStart(Engine::SceneObject* target);
    void SkipToEnd(Engine::SceneObject* target);
    void Abort();

protected:
    /// False if there is nothing to animate.
    virtual bool GetComponent(Engine::SceneObject* target) = 0;
    /// Lets an additive kind shift its values to where the object stands.
    virtual void AnchorValues() {}
    virtual void StartAnimation() = 0;
    virtual void KillAnimation() = 0;
    virtual void SetToStartValue() = 0;
    virtual void SetToEndValue() = 0;
    void OnComplete();
    std::string Label(const std::string& prefix) const;

private:
    /// Finds the component and stops what was playing.
    bool Prepare(Engine::SceneObject* target, AnimationState state);

    const AnimationObject* _original = nullptr;
};

}  // namespace Kest
