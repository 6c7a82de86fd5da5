/*
 * Drives a claw with three arms that picks items up by gluing them rather than gripping them. Drop
 * runs the player's grab and EnemyClawRoutine the other one; both go through ReachDown, which
 * turns the arms sticky and then lowers the claw. Stickiness is set on the claw and handed down
 * through the arms to the segments, where the welding happens. Beside these tasks, FixedUpdate
 * pushes the outer arms apart in liquid.
 */
#include "gameplay/machines/claws/kinds/tentacle_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/claws/kinds/sticky_segment.h"
#include "gameplay/machines/liquid/water_level.h"

namespace Gameplay {
namespace {

/// How much deeper than the normal claw it goes.
constexpr float kExtraDepth = 0.5f;
/// How far a drifting tip sinks for each unit that it spreads.
constexpr float kDriftSlope = 0.5f;

}  // namespace

FIELDS(TentacleClawArm) {
    FIELD(Segments).Required();
    FIELD(LastSegment).Required();
}

void TentacleClawArm::Init() const {
    // Must come before the first physics step, since Drift uses the collider and body that are
    // looked up here.
    std::ranges::for_each(Segments, &StickySegment::Init);
}

void TentacleClawArm::SetSticky(bool sticky) const {
    for (StickySegment* segment : Segments) {
        segment->IsSticky = sticky;
    }
}

Engine::Task TentacleClawArm::ReleaseItems() const {
    for (const StickySegment* segment : Segments) {
        segment->ReleaseItems();
        co_await Engine::NextFrame();
    }
}

FIELDS(TentacleClaw) {
    FIELD(RightArm).Required();
    FIELD(LeftArm).Required();
    FIELD(MiddleArm).Required();
}

void TentacleClaw::Init() {
    std::ranges::for_each(Arms(), &TentacleClawArm::Init);
}

void TentacleClaw::SetState(ETentacleClawState state) {
    ClawState = state;
    for (const TentacleClawArm* arm : Arms()) {
        arm->SetSticky(state == ETentacleClawState::Sticky);
    }
}

void TentacleClaw::FixedUpdate() {
    Claw::FixedUpdate();
    Drift(*RightArm, 1.0f);
    Drift(*LeftArm, -1.0f);
}

void TentacleClaw::Drift(const TentacleClawArm& arm, float side) const {
    if (Box().WaterLevel->Trigger->IsTouching(*arm.LastSegment->SegmentCollider)) {
        const float stride = Setting().TentacleClawSettings.TentacleForce * Engine::kPhysicsStep;
        // With a stride of 0.1 the right tip moves by (0.1, -0.05) and the left one by (-0.1,
        // -0.05).
        arm.LastSegment->SegmentBody->MoveBy(Engine::Vec2{side, -kDriftSlope} * stride);
    }
}

Engine::Task TentacleClaw::Drop() {
    return PickUpRoutine();
}

Engine::Task TentacleClaw::PickUpRoutine() {
    co_await ReachDown();
    Machine->OnClawDropedUnInterrupted(*this);
    co_await Engine::Seconds(kGatherSeconds);
    co_await LiftAndCarry(Setting().TentacleClawSettings.PickupSpeed, Setting().TentacleClawSettings.MoveSpeed);
    co_await Engine::Seconds(kSettleSeconds);

    // Stickiness has to end before the joints are destroyed, or an item still touching an arm
    // would be welded on again.
    SetState(ETentacleClawState::NotSticky);
    for (const TentacleClawArm* arm : Arms()) {
        co_await arm->ReleaseItems();
    }
    co_await LetLoadFall(kFallSeconds);
    co_await Engine::Seconds(kBeat);
}

Engine::Task TentacleClaw::EnemyClawRoutine(Engine::Vec2 startPosition) {
    co_await MoveToCustomStartPosition(startPosition);
    SetTopWallOpen(true);
    co_await ReachDown();
    co_await Engine::Seconds(kGatherSeconds);
    co_await LiftOutOfBox(Setting().TentacleClawSettings.MoveSpeed);
}

Engine::Task TentacleClaw::ReachDown() {
    // Set before the descent begins, so that items brushed on the way down already stick.
    SetState(ETentacleClawState::Sticky);
    return Descend(Box().LowLimit->Position().y - kExtraDepth, Setting().TentacleClawSettings.DropSpeed);
}

}  // namespace Gameplay
