/*
 * Flies one ball of the slingshot and decides what each collision does. Launch hands it its claw,
 * machine and settings and sets it moving; until then collisions are ignored. Each hit pushes the
 * ball away from the contact, and fresh items are also counted or collected and then taken away.
 * The ball does not remove itself: it raises HasFinished, and the claw that launched it clears it
 * away.
 */
#include "gameplay/machines/claws/kinds/slingshot_ball.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_system.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/kinds/slingshot_claw.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

using Platforms::AudioSettings;

/// A sideways impulse below this is doubled, so that a ball does not hop on the spot.
constexpr float kLeastDrift = 0.2f;
constexpr float kFillerBounce = 0.5f;

// Takes a pointer to a member, so callers name the sound and the current configuration supplies it
// at the moment of playing.
void Play(const Platforms::SoundEffectSetting* AudioSettings::* sound) {
    Platforms::AudioSystem::PlaySoundEffect(Platforms::Runtime::Configuration->AudioSettings->*sound);
}

}  // namespace

FIELDS(SlingshotBall) {
    FIELD(BallBody).Required();
    FIELD(ColliderLayer).Required();
    FIELD(BallCollider).Required();
    FIELD(HitParticles);
    FIELD(Hit2Particles);
    FIELD(RemoveParticles);
}

void SlingshotBall::Launch(SlingshotClaw& claw, ClawMachine& machine, const SlingShotClawSettings& config,
                           Engine::Vec2 force, bool usedByEnemy) {
    _slingShot = &claw;
    _machine = &machine;
    _config = config;
    _usedByEnemy = usedByEnemy;

    // From here on the ball hangs under the machine's box and no longer moves with the claw.
    Owner().SetParent(&machine.ClawMachineBox->Owner());
    Owner().SetLayer(ColliderLayer);
    BallBody->SetType(Engine::EBodyType::Dynamic);
    // The body starts from rest, so the impulse alone decides its speed.
    BallBody->SetVelocity(Engine::Vec2{0.0f});
    BallBody->SetAngularVelocity(0.0f);
    // A sideways 0.1 becomes 0.2 and -0.15 becomes -0.3, while 0.2 stays as it is. An exact zero
    // stays zero.
    force.x *= std::abs(force.x) < kLeastDrift ? 2.0f : 1.0f;
    BallBody->AddForce(force, Engine::EForceMode::Impulse);
}

void SlingshotBall::FixedUpdate() {
    if (_machine && !IsDestroyed() && _machine->ClawMachineBox->TargetBoxTrigger->IsTouching(*BallCollider)) {
        HasFinished = true;
    }
}

void SlingshotBall::OnCollisionEnter(const Engine::Collision& collision) {
    if (HasFinished || !_slingShot) {
        return;
    }
    Engine::Vec2 push = Engine::Normalized(BallBody->Position() - collision.Point) * _config.BallBounceForce;
    PickupItem* item = collision.Other->Owner().Get<PickupItem>();
    // An item that was already taken counts as a wall: the ball bounces off it, but it is neither
    // counted nor collected again.
    const bool isFresh = item && !item->HasBeenRemoved;
    const bool isFiller = isFresh && item->Data->Setting->Type == EPickupItemType::Filler;
    if (isFresh && item->HasSplitBallEffect()) {
        push.x = -push.x;
        _slingShot->CreateNewBall(BallBody->Position(), BallBody->Rotation(), push);
    }
    if (isFiller) {
        Collect(*item);
        // Filler slows the ball less sharply than a full bounce would, as it gets half the push.
        push *= kFillerBounce;
    }
    if (isFresh && !isFiller) {
        CountHit(*item);
    } else {
        Play(&AudioSettings::SlingshotBounceSound);
    }
    // Comes after the counting and collecting, which still need the item and its particles.
    if (isFresh) {
        TakeAway(*item);
    }
    BallBody->AddForce(push, Engine::EForceMode::Impulse);
    // Walls and filler leave the count alone, so with a MaxBounces of 3 the ball ends at its third
    // counted item.
    HasFinished = _bounceCount >= _config.MaxBounces;
}

void SlingshotBall::CountHit(PickupItem& item) {
    ++_bounceCount;
    if (_bounceCount == 1) {
        Play(&AudioSettings::SlingshotHitSound1);
        item.PlayParticles(RemoveParticles);
        // An enemy's first hit is not reported to the machine; TakeAway merely hides the item, and
        // it does not get into the claw's collection.
        if (!_usedByEnemy) {
            _machine->RemoveItem(&item, !item.HasSplitBallEffect());
        }
        return;
    }
    const bool isSecond = _bounceCount == 2;
    // Set before Collect, so that whoever receives the item sees the flag. The or keeps a flag
    // that was already set when this is the second hit.
    item.UseTwiceWhenCollected |= !isSecond;
    Play(isSecond ? &AudioSettings::SlingshotHitSound2 : &AudioSettings::SlingshotHitSound3);
    item.PlayParticles(isSecond ? HitParticles : Hit2Particles);
    Collect(item);
}

void SlingshotBall::Collect(PickupItem& item) const {
    if (!_usedByEnemy) {
        _machine->OnPickedUp(item);
    }
    // The claw records items for both users; for an enemy this record is how they are handed over.
    _slingShot->OnItemCollected(item);
}

void SlingshotBall::TakeAway(PickupItem& item) const {
    item.HasBeenRemoved = true;
    if (_usedByEnemy) {
        // The enemy has yet to use it.
        item.Owner().SetActive(false);
    } else {
        Engine::Destroy(item.Owner());
    }
}

}  // namespace Gameplay
