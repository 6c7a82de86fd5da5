/*
 * Plays the animations of one enemy setting without a fight, starting with idle and switching to
 * another whenever one of the play methods is called.
 */
#include "gameplay/enemies/enemy_animator_tester.h"

#include "engine/assets/fields.h"
#include "gameplay/enemies/enemy_setting.h"

namespace Gameplay {

FIELDS(EnemyAnimatorTester) {
    FIELD(Enemy).Required();
    FIELD(CustomAnimation);
}

void EnemyAnimatorTester::Start() {
    StartIdle(Enemy->GetAnimation(EAnimation::Idle), Enemy->DefaultSprite);
}

void EnemyAnimatorTester::PlayCustomAnimation() {
    StartAnimation(CustomAnimation);
}

void EnemyAnimatorTester::Play(EAnimation kind) {
    StartAnimation(Enemy->GetAnimation(kind));
}

}  // namespace Gameplay
