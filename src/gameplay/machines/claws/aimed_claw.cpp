#include "gameplay/machines/claws/aimed_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"

namespace Gameplay {
namespace {

/// The share of the way to its target that the aim goes in a frame.
constexpr float kAimSmoothing = 10.0f * Engine::kPhysicsStep;

}  // namespace

FIELDS(AimedClaw) {
    FIELD(Rotator).Required();
}

void AimedClaw::MoveRight(float speedModifier) {
    AimAt(std::max(_targetRotation - RotationSpeed() * speedModifier * Engine::kPhysicsStep, -kAimLimit));
}

void AimedClaw::MoveLeft(float speedModifier) {
    AimAt(std::min(_targetRotation + RotationSpeed() * speedModifier * Engine::kPhysicsStep, kAimLimit));
}

void AimedClaw::Update() {
    Claw::Update();
    _currentRotation = Engine::Lerp(_currentRotation, _targetRotation, kAimSmoothing);
    Rotator->SetLocalRotation(_currentRotation);
}

Engine::Task AimedClaw::ArriveForEnemy() {
    _usedByEnemy = true;
    return MoveToStartPosition();
}

}  // namespace Gameplay
