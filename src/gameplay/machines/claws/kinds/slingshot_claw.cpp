/*
 * Runs a slingshot that draws its predicted flight while aiming, then shoots and looks after its
 * balls. State decides whether Update draws the line. LaunchBall serves both player and enemy: it
 * fires, plays the recoil of the sling and waits until the balls are gone or time runs out. Balls
 * report back through OnItemCollected and can ask for a further ball, which joins the same list
 * and is cleared up with the rest.
 */
#include "gameplay/machines/claws/kinds/slingshot_claw.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/claws/kinds/slingshot_ball.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"

namespace Gameplay {
namespace {

using Engine::Vec2;

/// The share of the aim by which the fork turns.
constexpr float kForkTurn = 0.25f;
constexpr float kSnapSeconds = 0.1f;
constexpr float kFlutterSeconds = 2.0f;
constexpr float kFlutterDegrees = -180.0f;
constexpr int kFlutterVibrato = 5;
constexpr float kLongestShot = 15.0f;
constexpr float kEnemyAimTolerance = 1.0f;
constexpr float kEnemyAimSeconds = 1.0f;

// The predicted line stops just short of its obstacle, after a point a little further back.
constexpr float kContactGap = 0.001f;
constexpr float kPullBackShare = 0.15f;
constexpr float kLongestPullBack = 0.05f;

void Stretch(Engine::LineRenderer& band, const Engine::SceneObject& from, const Engine::SceneObject& to) {
    band.SetEnabled(true);
    band.Points = {from.Position(), to.Position()};
}

}  // namespace

FIELDS(SlingshotClaw) {
    FIELD(Ball).Required();
    FIELD(BallTemplate).Required();
    FIELD(SlingshotFork).Required();
    FIELD(Sling).Required();
    FIELD(TrajectoryLine).Required();
    FIELD(LeftLine).Required();
    FIELD(RightLine).Required();
    FIELD(RightLineStart).Required();
    FIELD(RightLineEnd).Required();
    FIELD(LeftLineStart).Required();
    FIELD(LeftLineEnd).Required();
    FIELD(TrajectorySteps);
    FIELD(TrajectoryTimeStep);
    FIELD(TrajectoryCollision);
}

void SlingshotClaw::Init() {
    LeftLine->SetEnabled(false);
    RightLine->SetEnabled(false);
}

float SlingshotClaw::RotationSpeed() const {
    return Setting().SlingShotClawSettings.RotationSpeed;
}

Engine::Task SlingshotClaw::OnClawSpawned() {
    State = ESlingshotState::Aiming;
    _chargeLoop.Start(Sounds().SlingshotLoopSound, Slider->Position());
    return Claw::OnClawSpawned();
}

void SlingshotClaw::OnDestroyRequested() {
    Claw::OnDestroyRequested();
    _chargeLoop.Stop();
    // Launched balls hang under the machine's box rather than under the claw, so they have to be
    // removed here, finished or not.
    RemoveBalls(false);
}

void SlingshotClaw::Update() {
    AimedClaw::Update();
    // An aim of 40 degrees turns the fork by 10.
    SlingshotFork->SetLocalRotation(CurrentRotation() * kForkTurn);
    Stretch(*RightLine, *RightLineStart, *RightLineEnd);
    Stretch(*LeftLine, *LeftLineStart, *LeftLineEnd);
    TrajectoryLine->SetEnabled(State == ESlingshotState::Aiming);
    // LaunchImpulse and the prediction read Ball, which RemoveBalls destroys after the shot, so
    // neither may run once the state is Shooting.
    if (State == ESlingshotState::Aiming) {
        ShowTrajectory(LaunchImpulse());
    }
}

Vec2 SlingshotClaw::LaunchImpulse() const {
    return -Ball->Owner().Up() * Setting().SlingShotClawSettings.BallLaunchSpeed;
}

// Steps the flight as the physics would: gravity, damping, then the move. The first point is the
// ball's own place, so 30 points give at most 29 moves, or 1.45 seconds at 0.05 each.
void SlingshotClaw::ShowTrajectory(Vec2 plannedImpulse) const {
    Engine::Body& body = *Ball->BallBody;
    const Vec2 gravity = Engine::Physics::Gravity() * body.GravityScale();
    // A damping of 0.5 with a step of 0.05 keeps 0.975 of the speed. The clamp stops a large
    // damping from reversing the flight.
    const float damping = Engine::Clamp01(1.0f - body.LinearDamping() * TrajectoryTimeStep);
    // The shot is an impulse, so dividing by the mass gives the starting speed.
    Vec2 velocity = plannedImpulse / body.Mass();
    std::vector<Vec2>& points = TrajectoryLine->Points;
    points.assign(1, body.Position());
    while (std::ssize(points) < TrajectorySteps) {
        velocity = (velocity + gravity * TrajectoryTimeStep) * damping;
        const Vec2 from = points.back();
        const Vec2 direction = Engine::Normalized(velocity);
        const float length = glm::length(velocity) * TrajectoryTimeStep;
        // Casts the whole circle, so the line ends where the ball's centre would be at contact and
        // not on the obstacle itself.
        const auto hit =
            Engine::Physics::CircleCast(from, Ball->BallCollider->Radius(), direction, length, {TrajectoryCollision});
        if (!hit) {
            points.push_back(from + direction * length);
            continue;
        }
        // For a move of 0.5 that hits at 0.3, contact is 0.299 and the point before it lies 0.05
        // further back, at 0.249.
        const float contact = std::max(hit->Distance - kContactGap, 0.0f);
        const float before = contact - std::min(kPullBackShare * length, kLongestPullBack);
        // The earlier point is left out if it would fall behind the start of the move, or if it
        // would take the last free place, which the contact point needs.
        if (before > 0.0f && std::ssize(points) + 1 < TrajectorySteps) {
            points.push_back(from + direction * before);
        }
        points.push_back(from + direction * contact);
        break;
    }
}

Engine::Task SlingshotClaw::Drop() {
    return ClawRoutine();
}

// Only the player's shot comes through here; the enemy's routine calls LaunchBall directly.
Engine::Task SlingshotClaw::ClawRoutine() {
    _chargeLoop.Stop();
    Platforms::AudioSystem::PlaySoundEffect(Sounds().SlingshotShootSound);
    return LaunchBall();
}

Engine::Task SlingshotClaw::EnemyClawRoutine(Vec2 /*startPosition*/) {
    co_await ArriveForEnemy();
    const auto limit = static_cast<int>(kAimLimit);
    AimAt(static_cast<float>(Engine::Random::Shared().Next(-limit, limit)));
    // The claw turns towards its target over time, so the shot waits until it is within one
    // degree.
    co_await Engine::Until([this] { return std::abs(TargetRotation() - CurrentRotation()) <= kEnemyAimTolerance; });
    SetTopWallOpen(true);
    co_await Engine::Seconds(kEnemyAimSeconds);
    co_await LaunchBall();
    co_await LiftOutOfBox(Setting().VerticalSpeed);
}

Engine::Task SlingshotClaw::LaunchBall() {
    State = ESlingshotState::Shooting;
    // Read before the tween, which brings the sling to its local zero, where the direction of the
    // pull would be lost.
    const Vec2 pull = Engine::Normalized(Sling->LocalPosition());
    Engine::Tweens::LocalMove(*Sling, Vec2{0.0f}, kSnapSeconds);
    Launch(*Ball, LaunchImpulse());
    co_await Engine::Seconds(kSnapSeconds);

    Engine::Tweens::Kill(*Sling, true);
    Engine::Tweens::Rotate(*Sling, kFlutterDegrees, kFlutterSeconds);
    Engine::Tweens::ShakePosition(*Sling, kFlutterSeconds, -pull, kFlutterVibrato, 0.0f);
    AimAt(0.0f);
    // Clears finished balls at each physics step. Balls split off in flight keep the loop going,
    // but do not extend the 15 seconds, which run from the first shot.
    for (int step = 0; !_activeBalls.empty() && static_cast<float>(step) * Engine::kPhysicsStep < kLongestShot;
         ++step) {
        RemoveBalls(true);
        co_await Engine::NextPhysicsStep();
    }
    // Takes away whatever is still flying when the time is up.
    RemoveBalls(false);
}

void SlingshotClaw::CreateNewBall(Vec2 position, float rotation, Vec2 force) {
    Launch(*Engine::Instantiate(BallTemplate, position, rotation), force);
}

void SlingshotClaw::Launch(SlingshotBall& ball, Vec2 force) {
    // The user is passed on at each launch, so a split ball treats items just as the first one
    // does.
    ball.Launch(*this, *Machine, Setting().SlingShotClawSettings, force, IsUsedByEnemy());
    _activeBalls.emplace_back(&ball);
}

void SlingshotClaw::OnItemCollected(PickupItem& item) {
    _collectedItems.emplace_back(&item);
}

void SlingshotClaw::RemoveBalls(bool onlyFinished) {
    std::erase_if(_activeBalls, [onlyFinished](const SlingshotBall* ball) {
        // Empty entries go as well, and are tested first because the other checks read the ball.
        // Of an empty, a finished and a flying entry, true keeps the flying one and false keeps
        // none.
        const bool goes = !ball || ball->HasFinished || !onlyFinished;
        if (ball && goes) {
            Engine::Destroy(ball->Owner());
        }
        return goes;
    });
}

}  // namespace Gameplay
