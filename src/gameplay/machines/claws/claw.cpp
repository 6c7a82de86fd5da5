/*
 * Moves a claw through its stay in the machine. It slides into a queue place or to its start
 * position, reports to the machine that it is ready, grabs when `DropClaw` is called, reports
 * again, and leaves through `Despawn`. The movements are tasks that push `Slider` on by one
 * physics step at a time and can be strung together with `co_await`. Meanwhile `Update` draws rope
 * and trolley from where the slider is, and `FixedUpdate` feeds its motion to the sounds.
 */
#include "gameplay/machines/claws/claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/runtime.h"
#include "utils/extension_methods.h"

namespace Gameplay {
namespace {

using Engine::kPhysicsStep;
using Engine::Vec2;
using Platforms::Runtime;

constexpr float kRopeHeight = 5.0f;  ///< Above the start position.
constexpr float kTurnPause = 0.5f;   ///< Between going sideways and going up or down.
constexpr float kArrivalPause = 0.2f;
// In seconds. A descent ends after this time even if it has met neither its lowest point nor an
// item.
constexpr float kLongestDescent = 10.0f;
/// Nothing follows the last round, so its load must have landed when the claw finishes.
constexpr float kLastRoundFallSeconds = 2.0f;

}  // namespace

FIELDS(Claw) {
    FIELD(RopeRenderer).Required();
    FIELD(Slider).Required();
    FIELD(StartInCenter);
    FIELD(DespawnInCenter);
    FIELD(HasCenterOffset);
    FIELD(CenterOffset);
    FIELD(_trolley).Required();
    FIELD(_queueIcon).Required();
    FIELD(_trolleyGap);
}

// Must come before any movement, since `Box` and the moves rely on what is set here. The claw
// cannot collide until it has reached its start position, and the rope stays hidden until
// `DrawRig` has given it its points. The other `Init` runs last, when machine, data and box are in
// place.
void Claw::Init(ClawMachine& machine, std::shared_ptr<ClawData> data) {
    DisableClawCollider();
    RopeRenderer->SetEnabled(false);
    Machine = &machine;
    Data = std::move(data);
    _box = machine.ClawMachineBox;
    _previousSliderPosition = Slider->Position();
    _horizontalMoveSound.StartSilent(Sounds().ClawMoveSound, _previousSliderPosition);
    _verticalMoveSound.StartSilent(Sounds().ClawDropSound, _previousSliderPosition);
    Init();
}

ClawMachineBox& Claw::Box() const {
    return *_box;
}

const Platforms::AudioSettings& Claw::Sounds() {
    return *Runtime::Configuration->AudioSettings;
}

// `Despawn` just raises a flag, and the destruction happens here, outside that task:
// `OnDestroyRequested` stops the claw's tasks.
void Claw::Update() {
    if (_shouldDestroy) {
        Engine::Destroy(Owner());
    } else {
        DrawRig();
    }
}

void Claw::DrawRig() const {
    const Vec2 slider = Slider->Owner().Position();
    RopeRenderer->SetEnabled(true);
    RopeRenderer->Points = {slider, {slider.x, Box().StartPosition->Position().y + kRopeHeight}};
    // The trolley rests on the rail while the claw hangs below, and rides up with it once the claw
    // rises far enough. With a gap of 1 and the rail at 5, a slider at 2 leaves it at 5, and one
    // at 6 lifts it to 7.
    _trolley->SetPosition({slider.x, std::max(slider.y + _trolleyGap, Box().Rail->Position().y)});
}

void Claw::FixedUpdate() {
    // The exchange gives back the old position while storing the new one, so `moved` is the way
    // covered since the last step.
    const Vec2 moved = Slider->Position() - std::exchange(_previousSliderPosition, Slider->Position());
    _horizontalMoveSound.FollowMotion(moved.x);
    _verticalMoveSound.FollowMotion(moved.y);
}

void Claw::OnDestroyRequested() {
    _horizontalMoveSound.Stop();
    _verticalMoveSound.Stop();
    StopAllTasks();
}

void Claw::MoveRight(float speedModifier) {
    if (Slider->Position().x < Box().RightLimit->Position().x) {
        Slider->MoveBy({Setting().HorizontalSpeed * speedModifier * kPhysicsStep, 0.0f});
    }
}

void Claw::MoveLeft(float speedModifier) {
    if (Slider->Position().x > Box().LeftLimit->Position().x) {
        Slider->MoveBy({-Setting().HorizontalSpeed * speedModifier * kPhysicsStep, 0.0f});
    }
}

// `velocity` is in units a second and must lead toward the goal, or the loop does not end. A claw
// that has already arrived does not move or wait. The test is held by value because the task goes
// on after the caller's lambda is gone; the lambdas copy what they need for the same reason.
Engine::Task Claw::SlideUntil(Vec2 velocity, std::function<bool(Vec2)> hasArrived) {
    while (!hasArrived(Slider->Position())) {
        Slider->MoveTo(Slider->Position() + velocity * kPhysicsStep);
        co_await Engine::NextPhysicsStep();
    }
}

// Goes to the right only: a claw that is already beyond `x` stays where it is.
Engine::Task Claw::SlideRightTo(float x) {
    return SlideUntil({Setting().HorizontalSpeed, 0.0f}, [x](Vec2 at) { return at.x >= x; });
}

// An index past the last spawn point leaves the claw in place, yet still marks the movement as
// done. It must not be negative.
Engine::Task Claw::MoveToSpawnPosition(int positionIndex) {
    SpawnMovementDone = false;
    if (positionIndex < std::ssize(Box().ClawSpawnPoints)) {
        co_await SlideRightTo(Box().ClawSpawnPoints[static_cast<std::size_t>(positionIndex)]->Position().x);
        co_await Engine::Seconds(kArrivalPause);
    }
    SpawnMovementDone = true;
}

Engine::Task Claw::MoveToStartPosition() {
    const Vec2 center = Box().CenterPosition->Position() + (HasCenterOffset ? CenterOffset : Vec2{0.0f});
    return MoveToCustomStartPosition(StartInCenter ? center : Box().StartPosition->Position());
}

// Goes sideways first and down afterwards, and so expects to begin above the start position.
Engine::Task Claw::MoveToCustomStartPosition(Vec2 startPosition) {
    SpawnMovementDone = false;
    co_await Engine::NextPhysicsStep();
    if (Slider->Position().x < startPosition.x) {
        co_await SlideRightTo(startPosition.x);
    } else {
        co_await SlideUntil({-Setting().HorizontalSpeed, 0.0f}, [=](Vec2 at) { return at.x < startPosition.x; });
    }
    co_await Engine::Seconds(kTurnPause);
    _queueIcon->SetActive(false);
    co_await SlideUntil({0.0f, -Setting().VerticalSpeed}, [=](Vec2 at) { return at.y <= startPosition.y; });
    co_await Engine::Seconds(kArrivalPause);

    // From here on the claw can touch items; on the way in it passed through them.
    Utils::ExtensionMethods::SetLayerRecursive(Owner(), Runtime::Configuration->ClawCollisionLayer);
    co_await OnClawSpawned();
    SpawnMovementDone = true;
    Machine->OnClawReady(*this);
    HasDropped = false;
}

Engine::Task Claw::OnClawSpawned() {
    co_await Engine::NextFrame();
}

// Also switches collisions off, so that the claw does not sweep items along. `DespawnInCenter`
// changes where it rises, not how high.
Engine::Task Claw::Despawn() {
    const Vec2 exit = Box().ClawDespawnPoint->Position();
    DisableClawCollider();
    co_await SlideRightTo(DespawnInCenter ? Box().CenterPosition->Position().x : exit.x);
    co_await Engine::Seconds(kTurnPause);
    co_await SlideUntil({0.0f, Setting().VerticalSpeed}, [=](Vec2 at) { return at.y >= exit.y; });
    _shouldDestroy = true;
}

void Claw::DropClaw() {
    HasDropped = true;
    // Cleared before the task starts, as a leftover interrupt would end the next descent at once.
    _interrupt = false;
    StartTask(PlayGrab());
}

Engine::Task Claw::PlayGrab() {
    co_await Drop();
    Machine->OnClawActionFinished(*this);
}

Engine::Task Claw::Descend(float low, float speed, ContactTest contact) {
    // Counted in steps: a sum of their lengths would pass a whole second one step early.
    int contactSteps = 0;
    for (int step = 0; static_cast<float>(step) * kPhysicsStep < kLongestDescent && !_interrupt; ++step) {
        const Vec2 at = Slider->Position();
        Slider->MoveTo({at.x, std::max(at.y - speed * kPhysicsStep, low)});
        const std::optional<float> patience = contact ? contact() : std::nullopt;
        co_await Engine::NextPhysicsStep();
        contactSteps = patience ? contactSteps + 1 : 0;
        if (Slider->Position().y <= low || (patience && static_cast<float>(contactSteps) * kPhysicsStep > *patience)) {
            break;
        }
    }
}

Engine::Task Claw::RiseTo(float height, float speed) {
    for (Vec2 at = Slider->Position(); at.y < height; at = Slider->Position()) {
        // Capped, so that the last step lands exactly on `height`: from 4.9 with a stride of 0.3
        // to 5.0 and not 5.2. A claw that is already as high returns without waiting.
        Slider->MoveTo({at.x, std::min(at.y + speed * kPhysicsStep, height)});
        co_await Engine::NextPhysicsStep();
    }
}

// Carries to the right only, and stops exactly above the drop position.
Engine::Task Claw::CarryToTray(float speed) {
    const float x = Box().DropPosition->Position().x;
    for (Vec2 at = Slider->Position(); at.x < x; at = Slider->Position()) {
        Slider->MoveTo({std::min(at.x + speed * kPhysicsStep, x), at.y});
        co_await Engine::NextPhysicsStep();
    }
}

Engine::Task Claw::LiftAndCarry(float liftSpeed, float carrySpeed, float extraHeight) {
    co_await RiseTo(Box().StartPosition->Position().y + extraHeight, liftSpeed);
    co_await Engine::Seconds(kBeat);
    co_await CarryToTray(carrySpeed);
}

// The machine hears of the drop before the claw stops colliding and the load falls through it. In
// the last round the fixed time replaces `seconds`.
Engine::Task Claw::LetLoadFall(float seconds) {
    Machine->OnClawItemsDropped(*this);
    DisableClawCollider();
    co_await Engine::Seconds(Machine->LastRound() ? kLastRoundFallSeconds : seconds);
}

// The top wall is closed again only after the rise, because the claw has to pass it on the way
// out.
Engine::Task Claw::LiftOutOfBox(float speed) {
    co_await RiseTo(Box().EnemyClawSpawnPoint->Position().y, speed);
    SetTopWallOpen(false);
    co_await Engine::Seconds(kBeat);
}

void Claw::SetTopWallOpen(bool open) const {
    Box().TopWallCollider->SetEnabled(!open);
}

// Covers the whole object with its children, so that no part of the claw goes on colliding.
void Claw::DisableClawCollider() const {
    Utils::ExtensionMethods::SetLayerRecursive(Owner(), Runtime::Configuration->ClawNoCollisionLayer);
}

bool Claw::TouchesItems(Engine::Collider& area) {
    return area.IsTouchingLayers(Runtime::Configuration->ItemsLayerMask);
}

PickupList Claw::GetItemsCollectedByEnemy() {
    return Box().GetItemsInEnemyClawTrigger();
}

}  // namespace Gameplay
