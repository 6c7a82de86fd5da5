#pragma once

#include "gameplay/machines/claws/claw.h"

namespace Gameplay {

/// A claw that stays where it arrives, and that steering turns instead. Right turns `Rotator` clockwise.
class AimedClaw : public Claw {
    REFLECT(AimedClaw, Claw);

    /// Degrees either way.
    static constexpr float kAimLimit = 120.0f;

    Engine::Ref<Engine::SceneObject> Rotator;

    void MoveRight(float speedModifier) final;
    void MoveLeft(float speedModifier) final;
    /// In degrees: where the aim is going, and where it has got to.
    float TargetRotation() const { return _targetRotation; }
    float CurrentRotation() const { return _currentRotation; }

protected:
    /// Degrees a second.
    virtual float RotationSpeed() const = 0;

    void Update() override;
    void AimAt(float degrees) { _targetRotation = degrees; }
    /// An enemy's claw comes to the same place as the player's would, and points straight.
    Engine::Task ArriveForEnemy();
    bool IsUsedByEnemy() const { return _usedByEnemy; }

private:
    float _targetRotation = 0.0f;
    float _currentRotation = 0.0f;
    bool _usedByEnemy = false;
};

}  // namespace Gameplay
