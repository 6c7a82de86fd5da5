/*
 * Fires an arrow out of the claw, welds the items it pierces to it, and pulls it back to its
 * launcher. `HarpoonClaw` sets the order: `Shoot`, `Hook` at the first hit and again after a short
 * follow-through, then `ReelBack`. `Shoot` frees the arrow and freezes what it hangs from, and
 * `ReelBack` undoes both, so the two belong together. The welds last until `ReleaseItems`, which
 * only the player's grab calls.
 */
#include "gameplay/machines/claws/kinds/harpoon_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

using Engine::kPhysicsStep;

constexpr float kHookStrength = 1000.0f;
constexpr float kLongestFlight = 1.0f;
/// After its first catch the arrow flies on for this long.
constexpr float kFollowThrough = 0.2f;
constexpr float kLongestReel = 2.0f;
constexpr float kHomeDistance = 0.01f;
/// How fast a returning arrow straightens, in degrees for each unit of its way.
constexpr float kStraightening = 100.0f;
constexpr float kReleaseSeconds = 1.0f;
constexpr float kExitPause = 0.5f;
constexpr float kLastRoundExitPause = 1.0f;

}  // namespace

FIELDS(HarpoonArrow) {
    FIELD(Base).Required();
    FIELD(Chain).Required();
    FIELD(ArrowBody).Required();
    FIELD(ArrowLine).Required();
    FIELD(ArrowJoint).Required();
    FIELD(HookTrigger).Required();
}

void HarpoonArrow::Update() {
    ArrowLine->SetEnabled(true);
    ArrowLine->Points = {ArrowBody->Owner().Position(), Base->Owner().Position()};
}

void HarpoonArrow::Shoot(Engine::Vec2 direction, float force) {
    // Kinematic bodies do not react to forces, so launcher and chain hold still as a fixed goal
    // for the way back.
    for (Engine::Body* part : {Base, Chain}) {
        part->SetType(Engine::EBodyType::Kinematic);
        part->Sleep();
    }
    // Must come before the impulse, or the joint would still tie the arrow to its launcher.
    ArrowJoint->SetEnabled(false);
    _hookedItems.clear();
    ArrowBody->AddForce(direction * force, Engine::EForceMode::Impulse);
    Platforms::AudioSystem::PlaySoundEffect(Platforms::Runtime::Configuration->AudioSettings->HarpoonClawShootSound,
                                            Base->Position());
}

bool HarpoonArrow::HasPiercedItems() const {
    return !PickupItem::Within(*HookTrigger).empty();
}

void HarpoonArrow::Hook() {
    for (const Engine::Ref<PickupItem>& item : PickupItem::Within(*HookTrigger)) {
        // Keeps the second call of a shot from welding an item twice.
        if (!_hookedItems.Contains(item)) {
            _hookedItems[item] = &Engine::FixedJoint::Weld(*ArrowBody, *item->RigidBody, kHookStrength);
            item->UseTwiceWhenCollected = true;
        }
    }
}

// Moves by one stride in each physics step. At a speed of 5 and a step of 0.02 seconds, that is
// 0.1 units and up to 10 degrees. Each stride starts from where the body really is, so a blocked
// arrow makes no headway, and the time limit ends the loop.
Engine::Task HarpoonArrow::ReelBack(float speed) {
    const float stride = speed * kPhysicsStep;
    bool isHome = false;
    for (int step = 0; !isHome && static_cast<float>(step) * kPhysicsStep < kLongestReel; ++step) {
        const Engine::Vec2 next = Engine::MoveTowards(ArrowBody->Position(), Base->Position(), stride);
        ArrowBody->MoveTo(next);
        ArrowBody->RotateTo(Engine::MoveTowards(ArrowBody->Rotation(), Base->Rotation(), stride * kStraightening));
        isHome = glm::distance(next, Base->Position()) < kHomeDistance;
        co_await Engine::NextPhysicsStep();
    }
    // Closes whatever gap is left, so that the joint comes on with the arrow already in its
    // resting pose.
    ArrowBody->SetPosition(Base->Position());
    ArrowBody->SetRotation(Base->Rotation());
    ArrowJoint->SetEnabled(true);
    Chain->SetType(Engine::EBodyType::Dynamic);
    Base->SetType(Engine::EBodyType::Dynamic);
}

Engine::Task HarpoonArrow::ReleaseItems() {
    if (!_hookedItems.empty()) {
        // The exchange empties the member before the joints go, so a further call finds nothing to
        // release and does not wait.
        for (const auto& [item, joint] : std::exchange(_hookedItems, {})) {
            Engine::Destroy(joint.Get());
        }
        co_await Engine::Seconds(kReleaseSeconds);
    }
}

FIELDS(HarpoonClaw) {
    FIELD(Harpoon).Required();
}

void HarpoonClaw::Init() {
    // Hides the line until the arrow's next `Update`, which sets both its ends and shows it.
    Harpoon->ArrowLine->SetEnabled(false);
}

Engine::Task HarpoonClaw::Drop() {
    return PickUpRoutine();
}

Engine::Task HarpoonClaw::PickUpRoutine() {
    co_await ShootAndReelIn();
    co_await CarryToTray(Setting().HarpoonClawSettings.MoveSpeed);
    co_await Engine::Seconds(kSettleSeconds);
    Machine->OnClawItemsDropped(*this);
    co_await Harpoon->ReleaseItems();
    DisableClawCollider();
    // Adds to the wait in `ReleaseItems`: after a catch the claw stays 1 + 0.5 = 1.5 seconds, or 2
    // on the last round; without one, 0.5 or 1.
    co_await Engine::Seconds(Machine->LastRound() ? kLastRoundExitPause : kExitPause);
}

Engine::Task HarpoonClaw::EnemyClawRoutine(Engine::Vec2 startPosition) {
    co_await MoveToCustomStartPosition(startPosition);
    SetTopWallOpen(true);
    // The catch stays welded to the arrow here, as an enemy's grab has to end with it still held.
    co_await ShootAndReelIn();
    co_await LiftOutOfBox(Setting().HarpoonClawSettings.MoveSpeed);
}

// An arrow that hits nothing flies for about 1 + 0.2 seconds and returns empty. An interrupt
// during the flight also cuts the follow-through short, since the same flag ends both waits.
Engine::Task HarpoonClaw::ShootAndReelIn() {
    const HarpoonClawSettings& tuning = Setting().HarpoonClawSettings;
    Harpoon->Shoot(-Harpoon->Owner().Up(), tuning.ShootForce);
    bool hasHit = false;
    for (int step = 0; !hasHit && !IsInterrupted() && static_cast<float>(step) * kPhysicsStep < kLongestFlight;
         ++step) {
        hasHit = Harpoon->HasPiercedItems();
        co_await Engine::NextPhysicsStep();
    }
    Harpoon->Hook();
    const double end = Engine::Time::Now() + kFollowThrough;
    co_await Engine::Until([this, end] { return IsInterrupted() || Engine::Time::Now() >= end; });
    // Catches the items that the arrow reached during the follow-through; those welded before are
    // skipped.
    Harpoon->Hook();
    co_await Harpoon->ReelBack(tuning.PickupSpeed);
}

}  // namespace Gameplay
