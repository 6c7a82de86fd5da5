#pragma once

#include "gameplay/combatants/character_animator.h"

namespace Gameplay {

class EnemySetting;

/// Shows an enemy's animations outside a fight, for whoever is tuning them. It needs a sprite renderer beside it.
class EnemyAnimatorTester final : public CharacterAnimator {
    REFLECT(EnemyAnimatorTester, CharacterAnimator);

public:
    const EnemySetting* Enemy = nullptr;
    CharacterAnimation CustomAnimation;

    void PlayAttackAnimation() { Play(EAnimation::Attack); }
    void PlayGetHitAnimation() { Play(EAnimation::GetHit); }
    void PlayDeathAnimation() { Play(EAnimation::Death); }
    void PlayPerformAbilityAnimation() { Play(EAnimation::Buff); }
    void PlayCustomAnimation();

private:
    void Start() override;

    void Play(EAnimation kind);
};

}  // namespace Gameplay
