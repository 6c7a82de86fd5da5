/*
 * Moves a bucket back and forth between two limits, and builds the board that holds it. A setting
 * instantiates its template under the machine and passes itself to Init, which chooses the one
 * bucket that stays active. ActiveBucket is assigned there, so Init must run before the bucket is
 * moved or tested.
 */
#include "gameplay/machines/pachinko/pachinko_box.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/run/game.h"

namespace Gameplay {

FIELDS(PachinkoBucket) {
    FIELD(Rigidbody).Required();
    FIELD(Trigger).Required();
    FIELD(LeftLimit).Required();
    FIELD(RightLimit).Required();
    FIELD(BucketMoveSpeed);
}

void PachinkoBucket::Patrol() {
    const Engine::Vec2 position = Rigidbody->Position();
    // The direction changes only at or beyond a limit, and in between the bucket keeps its course.
    // With limits at -2 and 2, a bucket at 2 turns left and keeps going until x is -2 or less.
    if (position.x <= LeftLimit->Position().x) {
        _moveLeft = false;
    } else if (position.x >= RightLimit->Position().x) {
        _moveLeft = true;
    }
    const Engine::Vec2 limit = (_moveLeft ? LeftLimit : RightLimit)->Position();
    Rigidbody->MoveTo(Engine::MoveTowards(position, limit, BucketMoveSpeed * Engine::kPhysicsStep));
}

FIELDS(PachinkoBox) {
    FIELD(LeftClawLimit).Required();
    FIELD(RightClawLimit).Required();
    FIELD(ClawStartPosition).Required();
    FIELD(NormalBucket).Required();
    FIELD(LargeBucket).Required();
    FIELD(FloorTrigger).Required();
}

void PachinkoBox::Init(const PachinkoBoxSetting* setting) {
    Setting = setting;
    const bool largeBucket = Game::HasSpecialPerk(ESpecialPerkEffect::ModifiedGambling);
    NormalBucket->Owner().SetActive(!largeBucket);
    LargeBucket->Owner().SetActive(largeBucket);
    ActiveBucket = largeBucket ? LargeBucket : NormalBucket;
}

bool PachinkoBox::IsInsideBucket(Engine::Collider& collider) const {
    return ActiveBucket->Trigger->IsTouching(collider);
}

FIELDS(PachinkoBoxSetting) {
    FIELD(Template).Required();
}

Engine::Ref<PachinkoBox> PachinkoBoxSetting::CreateBox(const Engine::Component& machine) const {
    const Engine::Ref<PachinkoBox> box = Engine::Instantiate(Template, &machine.Owner());
    box->Init(this);
    return box;
}

}  // namespace Gameplay
