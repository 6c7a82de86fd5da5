/*
 * Runs a claw that is pushed into the pile, turns sticky there and carries up what clings to it.
 * SetState keeps ClawState and the sticky part's flag together, and FixedUpdate shows or hides
 * that part to match. The player's routine releases the load and tidies the box, while the enemy's
 * ends with the claw still sticky, holding its items.
 */
#include "gameplay/machines/claws/kinds/sticky_cane_claw.h"

#include "engine/assets/fields.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/claws/kinds/sticky_segment.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"

namespace Gameplay {
namespace {

/// How much deeper than an enemy the player pushes it.
constexpr float kExtraDepth = 0.5f;

}  // namespace

FIELDS(StickyCaneClaw) {
    FIELD(StickyPart).Required();
    FIELD(PickupHeightOffset);
}

void StickyCaneClaw::Init() {
    StickyPart->Init();
    SetState(EStickyClawState::NotSticky);
}

void StickyCaneClaw::FixedUpdate() {
    Claw::FixedUpdate();
    // The part's object follows the flag at the next physics step, not at the moment SetState is
    // called.
    StickyPart->Owner().SetActive(StickyPart->IsSticky);
}

void StickyCaneClaw::SetState(EStickyClawState state) {
    ClawState = state;
    StickyPart->IsSticky = state == EStickyClawState::Sticky;
}

Engine::Task StickyCaneClaw::Drop() {
    return PickUpRoutine();
}

Engine::Task StickyCaneClaw::PickUpRoutine() {
    const StickyCaneClawSettings& tuning = Setting().StickyCaneClawSettings;
    // No probe is passed, unlike in a claw that feels for items. With a low limit at 1.0 the
    // player's cane aims for 0.5 and the enemy's for 1.0.
    co_await Descend(Box().CaneClawLowLimit->Position().y - kExtraDepth, tuning.DropSpeed);
    co_await Engine::Seconds(kSettleSeconds);
    SetState(EStickyClawState::Sticky);
    Platforms::AudioSystem::PlaySoundEffect(Sounds().CaneSpikesActivateSound);
    co_await Engine::Seconds(kGatherSeconds);

    SetTopWallOpen(true);
    co_await LiftAndCarry(tuning.PickupSpeed, tuning.MoveSpeed, PickupHeightOffset);
    co_await Engine::Seconds(kSettleSeconds);

    // The flag goes off before the items are released, so the part no longer counts as sticky when
    // they come loose.
    SetState(EStickyClawState::NotSticky);
    Platforms::AudioSystem::PlaySoundEffect(Sounds().CaneSpikesRetreatSound);
    StickyPart->ReleaseItems();
    co_await LetLoadFall(kFallSeconds);
    SetTopWallOpen(false);
    co_await Engine::Seconds(kBeat);
    // Left until last, when the load has had its time to fall and the top wall is closed again.
    Box().ReturnStrayItems();
}

Engine::Task StickyCaneClaw::EnemyClawRoutine(Engine::Vec2 startPosition) {
    const StickyCaneClawSettings& tuning = Setting().StickyCaneClawSettings;
    co_await MoveToCustomStartPosition(startPosition);
    co_await Descend(Box().CaneClawLowLimit->Position().y, tuning.DropSpeed);
    co_await Engine::Seconds(kSettleSeconds);
    SetState(EStickyClawState::Sticky);
    co_await Engine::Seconds(kGatherSeconds);

    // Opened before the rise, since the claw goes up to the height of the enemy's spawn point, and
    // closed after a beat there.
    SetTopWallOpen(true);
    co_await RiseTo(Box().EnemyClawSpawnPoint->Position().y, tuning.PickupSpeed);
    co_await Engine::Seconds(kBeat);
    SetTopWallOpen(false);
}

}  // namespace Gameplay
