/*
 * Drives a glow from two flags and one strength value. Enable and Disable set the flags and start
 * the matching animation, then Update moves `_speed` towards 1 or 0 over the following frames, and
 * Draw turns it into the alphas of three canvas groups. The two rotation animations run apart from
 * this and can also be started by message.
 */
#include "mobile/claw_button/claw_button_glow_animation.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "kest/animation/animation_behaviour.h"

namespace Mobile::ClawButton {
namespace {

void PlayInsteadOf(Kest::AnimationBehaviour& animation, Kest::AnimationBehaviour& opposite) {
    opposite.Abort();
    animation.Execute(false);
}

}  // namespace

FIELDS(ClawButtonGlowAnimation) {
    FIELD(_blinkAnimationDuration);
    FIELD(_rotateAnimationSpeed);
    FIELD(_blinkAlphaRange);
    FIELD(_canvasGroupBaseGlow).Required();
    FIELD(_canvasGroupMiddle).Required();
    FIELD(_canvasGroupPattern).Required();
    FIELD(_transformPattern).Required();
    FIELD(_animationEnable).Required();
    FIELD(_animationDisable).Required();
    FIELD(_animationRotateUp).Required();
    FIELD(_animationRotateDown).Required();
}

void ClawButtonGlowAnimation::Start() {
    if (!_isAnimating) {
        _animationDisable->ExecuteAnimationImmediate();
    }
    _animationRotateDown->ExecuteAnimationImmediate();
    Draw();
}

void ClawButtonGlowAnimation::Enable() {
    if (!std::exchange(_isAnimating, true)) {
        PlayInsteadOf(*_animationEnable, *_animationDisable);
    }
    // A glow that is still dying turns round here and swells again from its present strength.
    _shouldTerminate = false;
}

void ClawButtonGlowAnimation::Disable() {
    if (!std::exchange(_shouldTerminate, true)) {
        PlayInsteadOf(*_animationDisable, *_animationEnable);
    }
}

void ClawButtonGlowAnimation::RotateUp() {
    PlayInsteadOf(*_animationRotateUp, *_animationRotateDown);
}

void ClawButtonGlowAnimation::RotateDown() {
    PlayInsteadOf(*_animationRotateDown, *_animationRotateUp);
}

void ClawButtonGlowAnimation::OnMessage(std::string_view name) {
    if (name == "RotateUp") {
        RotateUp();
    } else if (name == "RotateDown") {
        RotateDown();
    }
}

void ClawButtonGlowAnimation::Update() {
    if (!_isAnimating) {
        return;
    }
    const float delta = Engine::Time::Delta();
    // Gains or loses the frame's seconds, so a quarter of a second after starting from 0 it stands
    // at 0.25.
    _speed = Engine::Clamp01(_speed + (_shouldTerminate ? -delta : delta));
    // The clamp yields exactly 0 at the bottom, so the equality test is reliable.
    if (_shouldTerminate && _speed == 0.0f) {
        _isAnimating = _shouldTerminate = false;
    }
    _time = Engine::Repeat(_time + delta * _speed, _blinkAnimationDuration);
    _transformPattern->SetLocalRotation(_transformPattern->LocalRotation() + _speed * delta * _rotateAnimationSpeed);
    Draw();
}

void ClawButtonGlowAnimation::Draw() const {
    // Maps the sine from -1..1 to 0..1. With a duration of 2, time 0 gives 0.5, time 0.5 gives 1
    // and time 1.5 gives 0.
    const float blink = (std::sin(2.0f * Engine::kPi * _time / _blinkAnimationDuration) + 1.0f) / 2.0f;
    _canvasGroupBaseGlow->Alpha = _speed * Engine::Lerp(_blinkAlphaRange.x, _blinkAlphaRange.y, blink);
    _canvasGroupPattern->Alpha = _speed;
    _canvasGroupMiddle->Alpha = 1.0f - _speed;
}

}  // namespace Mobile::ClawButton
