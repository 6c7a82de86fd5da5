#pragma once

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
}

namespace Kest {
class AnimationBehaviour;
}

namespace Mobile::ClawButton {

/// The drop button's glow: it blinks, and a pattern turns in place of the plain middle. It takes a second to swell or
/// die.
class ClawButtonGlowAnimation final : public Engine::Component {
    REFLECT(ClawButtonGlowAnimation, Engine::Component);

    void Enable();
    void Disable();
    /// Also called by the messages of the same names.
    void RotateUp();
    void RotateDown();
    void OnMessage(std::string_view name) override;

private:
    void Start() override;
    void Update() override;
    void Draw() const;

    float _blinkAnimationDuration = 2.0f;
    float _rotateAnimationSpeed = 5.0f;  ///< Degrees a second.
    Engine::Vec2 _blinkAlphaRange{0.0f, 1.0f};
    Engine::Ref<Engine::CanvasGroup> _canvasGroupBaseGlow;
    Engine::Ref<Engine::CanvasGroup> _canvasGroupMiddle;
    Engine::Ref<Engine::CanvasGroup> _canvasGroupPattern;
    Engine::Ref<Engine::SceneObject> _transformPattern;
    Engine::Ref<Kest::AnimationBehaviour> _animationEnable;
    Engine::Ref<Kest::AnimationBehaviour> _animationDisable;
    Engine::Ref<Kest::AnimationBehaviour> _animationRotateUp;
    Engine::Ref<Kest::AnimationBehaviour> _animationRotateDown;

    float _speed = 0.0f;  ///< Both its strength and its tempo, from 0 to 1.
    float _time = 0.0f;
    bool _isAnimating = false;
    bool _shouldTerminate = false;
};

}  // namespace Mobile::ClawButton
