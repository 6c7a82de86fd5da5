#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kest/animation/animation_object.h"
#include "kest/animation/wired_event.h"

namespace Kest {

/// One object, and the animations that play on it.
struct AnimationBehaviourData {
    REFLECT_STRUCT(AnimationBehaviourData);

    Engine::Ref<Engine::SceneObject> AnimationTarget;  ///< None is the behaviour's own object.
    std::vector<const AnimationObject*> AnimationObjects;
    std::vector<std::shared_ptr<AnimationObject>> AnimationObjectsRuntime;
    bool Initialized = false;

    void Initialize(Engine::SceneObject& defaultTarget);
};

/// Plays a set of animations together, and completes when all have reached their end.
/// The messages "Execute", "Abort" and "ResetBehaviour" call the operations of those names.
class AnimationBehaviour : public Engine::Component {
    REFLECT(AnimationBehaviour, Engine::Component);

    using AnimationCallbackHandler = std::function<void()>;

    bool PlayOnEnable = false;
    std::vector<AnimationBehaviourData> Data;
    WiredEvent OnAnimationStart;
    WiredEvent OnAnimationComplete;
    WiredEvent OnAnimationReset;

    ~AnimationBehaviour() override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    bool IsCompleted() const { return _isCompleted; }

    void Initialize();
    /// Without `resetStartValue`, each animation starts from wherever its property is.
    void Execute(bool resetStartValue = true, AnimationCallbackHandler callback = {});
    /// Shows the end values, without calling the callback.
    void ExecuteAnimationImmediate();
    void Abort();
    /// Shows the start values.
    void ResetBehaviour();

    void OnMessage(std::string_view name) override;

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    /// Also ends `IsRunning`; left set, it would keep a button that was hidden in mid-animation from ever playing it
    /// again.
    void OnDisable() override { Abort(); }

private:
    void ForEachAnimation(const std::function<void(AnimationObject&, Engine::SceneObject*)>& action);
    void OnComplete(AnimationState state);

    AnimationCallbackHandler _callback;
    bool _isInitialized = false;
    bool _isRunning = false;
    bool _isCompleted = false;
};

}  // namespace Kest
