/*
 * Steers a slider between the box's claw limits and drives two finger joints in opposite
 * directions. OpenClaw and ResetClaw merely set IsOpen and _speed; FixedUpdate turns both into
 * joint motion. Init must come first, since steering reads the limits from _box.
 */
#include "gameplay/machines/pachinko/pachinko_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "gameplay/machines/pachinko/pachinko_box.h"
#include "gameplay/machines/pachinko/pachinko_item.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

constexpr float kOpenSeconds = 1.0f;
constexpr float kSnapFactor = 10.0f;

}  // namespace

FIELDS(PachinkoClaw) {
    FIELD(Slider).Required();
    FIELD(ItemPosition).Required();
    FIELD(LeftClaw).Required();
    FIELD(RightClaw).Required();
    FIELD(MoveSpeed);
    FIELD(ClawOpenSpeed);
}

void PachinkoClaw::Init(PachinkoBox& box) {
    _box = &box;
    _previousSliderPosition = Slider->Position();
    _moveSound.StartSilent(Platforms::Runtime::Configuration->AudioSettings->ClawMoveSound, Slider->Position());
}

void PachinkoClaw::MoveRight(float speedModifier) const {
    // The check comes before the move, so the last step may end slightly past the limit. From
    // there only the other direction still moves the slider.
    if (Slider->Position().x < _box->RightClawLimit->Position().x) {
        Slider->MoveBy({MoveSpeed * speedModifier * Engine::kPhysicsStep, 0.0f});
    }
}

void PachinkoClaw::MoveLeft(float speedModifier) const {
    if (Slider->Position().x > _box->LeftClawLimit->Position().x) {
        Slider->MoveBy({-MoveSpeed * speedModifier * Engine::kPhysicsStep, 0.0f});
    }
}

Engine::Task PachinkoClaw::OpenClaw() {
    IsOpen = true;
    _speed = ClawOpenSpeed;
    co_await Engine::Seconds(kOpenSeconds);
    // The fingers close at the speed they opened with, because _speed is unchanged.
    IsOpen = false;
}

void PachinkoClaw::ResetClaw(const PachinkoItem& item) {
    IsOpen = false;
    // At the default speed this closes with 2000 degrees a second instead of 200, until the next
    // OpenClaw sets _speed again.
    _speed = ClawOpenSpeed * kSnapFactor;
    item.PhysicsBody->SetPosition(ItemPosition->Position());
    item.PhysicsBody->SetRotation(0.0f);
    item.PhysicsBody->Sleep();
}

void PachinkoClaw::FixedUpdate() {
    LeftClaw->DriveToLimit(IsOpen ? _speed : -_speed);
    RightClaw->DriveToLimit(IsOpen ? -_speed : _speed);
    const Engine::Vec2 position = Slider->Position();
    // The exchange stores the new position and yields the last one, so the sound gets the distance
    // of one step, equal for both directions.
    _moveSound.FollowMotion(std::abs(position.x - std::exchange(_previousSliderPosition, position).x));
}

}  // namespace Gameplay
