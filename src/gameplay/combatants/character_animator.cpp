/*
 * Plays one animation at a time on its owner's sprite renderer and falls back to a loop when it
 * ends. `Update` shows the frame, advances the timer and counts completions, and `UntilFinished`
 * waits for that count to change.
 */
#include "gameplay/combatants/character_animator.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace Gameplay {

FIELDS(CharacterAnimator) {}

void CharacterAnimator::StartIdle(const CharacterAnimation& idle, const Engine::Sprite* defaultSprite, bool shiny) {
    _idleAnimation = idle;
    _defaultSprite = defaultSprite;
    _shiny = shiny;
    _isFinal = false;
    Restart(idle, idle);
    // Must follow `Restart`, which zeroes the timer. The random start keeps characters with the
    // same idle out of step.
    _animationTimer = Engine::Random::Shared().Range(0.0f, idle.Duration());
    _animationProgress = Show(idle, _animationTimer);
}

void CharacterAnimator::StartAnimation(const CharacterAnimation& animation, const CharacterAnimation& nextLoop) {
    if (animation.IsSet() && !_isFinal) {
        Restart(animation, nextLoop.IsSet() ? nextLoop : _idleAnimation);
    }
}

void CharacterAnimator::StartFinalAnimation(const CharacterAnimation& animation) {
    StartAnimation(animation);
    // Set after the start, because `StartAnimation` refuses while the flag is up.
    _isFinal = animation.IsSet();
}

Engine::Task CharacterAnimator::PlayAnimation(CharacterAnimation animation, CharacterAnimation nextLoop) {
    if (animation.IsSet()) {
        StartAnimation(animation, nextLoop);
        co_await UntilFinished();
    }
}

Engine::Task CharacterAnimator::UntilFinished() {
    const int completions = _completions;
    // Also ends when the component is disabled, or the wait could hang.
    co_await Engine::Until([this, completions] { return _completions != completions || !IsActiveAndEnabled(); });
}

void CharacterAnimator::Update() {
    if (!_currentAnimation.IsSet()) {
        return;
    }
    _animationProgress = Show(_currentAnimation, _animationTimer);
    _animationTimer += FrameTime();
    if (_animationProgress >= 1.0f) {
        ++_completions;
        // A final animation holds its last frame and counts a completion each update, so late
        // waiters still resume.
        if (!_isFinal) {
            Restart(_nextLoop, _nextLoop);
        }
    }
}

float CharacterAnimator::FrameTime() const {
    return Engine::Time::Delta();
}

float CharacterAnimator::Show(const CharacterAnimation& animation, float time) {
    return animation.UpdateAnimation(time, Owner().GetOrAdd<Engine::SpriteRenderer>(), _defaultSprite, _shiny);
}

void CharacterAnimator::Restart(const CharacterAnimation& animation, const CharacterAnimation& nextLoop) {
    _currentAnimation = animation;
    _nextLoop = nextLoop;
    _animationTimer = 0.0f;
}

}  // namespace Gameplay
