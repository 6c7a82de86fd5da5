#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// The cloud button of the save-slot screen. A press asks for the cloud's progress, then rests for a while.
/// It hides itself at creation; once `ShowAtSceneStart` has woken it, it shows with the save-slot screen.
class CloudRefreshRequester final : public Engine::Component {
    REFLECT(CloudRefreshRequester, Engine::Component);

public:
    static inline Engine::Event<> OnCloudRefreshRequested;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Task CoolDown();
    void BecomeReady();

    Engine::Ref<UI::ExposedButton> _button;
    Engine::Ref<Engine::SceneObject> _spinTarget;
    float _rotationSpeed = 1.0f;  ///< Degrees a second.
    bool _justAnimate = false;    ///< Spins all the time.
    Engine::Ref<Engine::SceneObject> _cloudModifiedIndicator;
    bool _cooldownActive = false;
};

}  // namespace Mobile
