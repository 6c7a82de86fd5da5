#pragma once

#include "engine/scene/layers.h"
#include "gameplay/machines/claws/aimed_claw.h"

namespace Gameplay {

class SlingshotBall;

enum class ESlingshotState { Spawning = 0, Aiming = 1, Shooting = 2 };

/// Shoots one ball, which takes the items that it hits straight out of the machine.
class SlingshotClaw final : public AimedClaw {
    REFLECT(SlingshotClaw, AimedClaw);

    using Point = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<SlingshotBall> Ball;  ///< Flies against its own up axis.
    Engine::Ref<SlingshotBall> BallTemplate;
    Engine::Ref<Engine::SceneObject> SlingshotFork;
    Engine::Ref<Engine::SceneObject> Sling;
    Engine::Ref<Engine::LineRenderer> TrajectoryLine;
    Engine::Ref<Engine::LineRenderer> LeftLine;
    Engine::Ref<Engine::LineRenderer> RightLine;
    Point RightLineStart;
    Point RightLineEnd;
    Point LeftLineStart;
    Point LeftLineEnd;
    int TrajectorySteps = 30;  ///< The most points of the predicted flight.
    float TrajectoryTimeStep = 0.05f;
    Engine::LayerMask TrajectoryCollision;
    ESlingshotState State = ESlingshotState::Spawning;

    /// Ends when no ball is left.
    Engine::Task LaunchBall();
    void CreateNewBall(Engine::Vec2 position, float rotation, Engine::Vec2 force);
    void OnItemCollected(PickupItem& item);
    /// Draws the flight up to its first obstacle.
    void ShowTrajectory(Engine::Vec2 plannedImpulse) const;

    Engine::Task EnemyClawRoutine(Engine::Vec2 startPosition) override;
    std::vector<Engine::Ref<PickupItem>> GetItemsCollectedByEnemy() override { return _collectedItems; }

private:
    /// The player's turn with this claw, from the drop until it tells the machine that its action is over.
    Engine::Task ClawRoutine();
    void Init() override;
    Engine::Task OnClawSpawned() override;
    Engine::Task Drop() override;
    void Update() override;
    void OnDestroyRequested() override;
    float RotationSpeed() const override;

    Engine::Vec2 LaunchImpulse() const;
    void Launch(SlingshotBall& ball, Engine::Vec2 force);
    void RemoveBalls(bool onlyFinished);

    std::vector<Engine::Ref<SlingshotBall>> _activeBalls;
    std::vector<Engine::Ref<PickupItem>> _collectedItems;
    SoundLoop _chargeLoop;
};

}  // namespace Gameplay
