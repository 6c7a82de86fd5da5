#pragma once

#include "kest/animation/animation_object.h"
#include "kest/common/frame_task_runner.h"
#include "kest/spatial/spatial_transform.h"

namespace Kest {

/// An animation of a component of kind `T`.
template <class T>
class AnimationObjectOf : public AnimationObject {
protected:
    bool GetComponent(Engine::SceneObject* target) final {
        if constexpr (std::is_same_v<T, SpatialTransform>) {
            // Every object has a place.
            Component = target ? &target->GetOrAdd<T>() : Component.Get();
        } else {
            Component = target ? target->Get<T>() : Component.Get();
        }
        return static_cast<bool>(Component);
    }

    Engine::Ref<T> Component;
};

/// Settings, and the values that they had before an additive kind first shifted them.
template <class Settings>
class WithProperties {
public:
    Settings Properties;

    const Settings& PropertiesBackup() { return _backup ? *_backup : _backup.emplace(Properties); }

private:
    std::optional<Settings> _backup;
};

/// Plays as a tween of a value of kind `U`, from wherever it is to `ValueTo`.
template <class T, class U>
class AnimationObjectTween : public AnimationObjectOf<T>, public WithProperties<AnimationPropertiesFromTo<U>> {
protected:
    virtual U Get() const = 0;
    virtual void Set(const U& value) = 0;

    void StartAnimation() final {
        const auto& properties = this->Properties;
        _tween = Engine::Tweens::To(
                     *this->Component, [this] { return Get(); }, [this](const U& value) { Set(value); },
                     properties.ValueTo, properties.Duration)
                     .SetDelay(properties.Delay)
                     .SetEase(properties.Ease)
                     .OnComplete([this] { this->OnComplete(); });
    }
    void KillAnimation() final { std::exchange(_tween, {}).Kill(); }
    void SetToStartValue() final { Set(this->Properties.ValueFrom); }
    void SetToEndValue() final { Set(this->Properties.ValueTo); }

private:
    Engine::Tween _tween;
};

class IAnimationObjectFrameTaskable {
public:
    virtual ~IAnimationObjectFrameTaskable() = default;
    virtual Engine::Task FrameTask() = 0;
};

/// Plays as a task on the `FrameTaskRunner`.
template <class T>
class AnimationObjectFrameTask : public AnimationObjectOf<T>, public IAnimationObjectFrameTaskable {
protected:
    void StartAnimation() final { FrameTaskRunner::Run(this, FrameTask()); }
    void KillAnimation() final { FrameTaskRunner::Stop(this); }
};

template <class T, class U>
class AnimationObjectFrameTaskTo : public AnimationObjectFrameTask<T>,
                                   public WithProperties<AnimationPropertiesTo<U>> {};

template <class T, class U>
class AnimationObjectFrameTaskFromTo : public AnimationObjectFrameTask<T>,
                                       public WithProperties<AnimationPropertiesFromTo<U>> {};

}  // namespace Kest
