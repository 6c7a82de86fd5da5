#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "gameplay/combatants/character_animation.h"

namespace Gameplay {

/// Plays character animations on the sprite renderer of its object: one loops, and any other plays once in between.
class CharacterAnimator : public Engine::Component {
    REFLECT(CharacterAnimator, Engine::Component);

public:
    /// Loops `idle` from a random point, so that a crowd does not breathe in step.
    /// `defaultSprite` is shown by every animation that has no picture of its own.
    void StartIdle(const CharacterAnimation& idle, const Engine::Sprite* defaultSprite, bool shiny = false);
    /// Plays `animation` once, then loops `nextLoop` or else the idle animation. An absent animation changes nothing.
    void StartAnimation(const CharacterAnimation& animation, const CharacterAnimation& nextLoop = {});
    /// Plays `animation` once and stays on its last frame, whatever else is started.
    void StartFinalAnimation(const CharacterAnimation& animation);

    /// Starts an animation and waits. When plays overlap, the last one started is shown, and they all end with it.
    Engine::Task PlayAnimation(CharacterAnimation animation, CharacterAnimation nextLoop = {});
    /// Waits until whatever is playing next reaches its end.
    Engine::Task UntilFinished();

    const CharacterAnimation& CurrentAnimation() const { return _currentAnimation; }
    float Progress() const { return _animationProgress; }

protected:
    void Update() override;

    virtual float FrameTime() const;
    /// Shows the frame at `time` seconds, and gives the progress.
    virtual float Show(const CharacterAnimation& animation, float time);

    const CharacterAnimation& IdleAnimation() const { return _idleAnimation; }
    const Engine::Sprite* DefaultSprite() const { return _defaultSprite; }
    bool IsShiny() const { return _shiny; }

private:
    void Restart(const CharacterAnimation& animation, const CharacterAnimation& nextLoop);

    CharacterAnimation _idleAnimation;
    CharacterAnimation _currentAnimation;
    CharacterAnimation _nextLoop;
    const Engine::Sprite* _defaultSprite = nullptr;
    float _animationTimer = 0.0f;
    float _animationProgress = 0.0f;
    int _completions = 0;
    bool _isFinal = false;
    bool _shiny = false;
};

}  // namespace Gameplay
