/*
 * Checks the physics by building small scenes from YAML text, advancing time and comparing poses,
 * velocities and query results with values worked out by hand. Step calls the physics directly,
 * without a frame; RunFrame and RunSeconds go through the frame loop, which also places objects
 * for drawing. The expected numbers rest on a step of 0.02 seconds, so 50 steps make one second,
 * and on a gravity of about 9.81. Changes to objects made between steps have to be picked up by
 * the next step.
 */
#include "engine/physics/physics.h"

#include "engine/app/frame_loop.h"
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/effectors.h"
#include "engine/physics/joints.h"
#include "support/engine_test.h"
#include "support/physics_pile.h"

namespace Engine {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // The root object must carry a Body: the result of Get is dereferenced unchecked.
    static Body& SpawnBody(const std::string& yaml) { return *Spawn(yaml).Get<Body>(); }
    /// Its top is at height 0.
    static SceneObject& SpawnFloor() { return Spawn("{Position: [0, -1], BoxCollider: {Size: [40, 2]}}"); }
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            Physics::Step();
        }
    }
};

// An L of area 2 x 0.5 + 0.5 x 1.5 = 1.75, with its notch at the upper left. It has no outer
// braces, so that it can be spliced into a larger mapping.
const std::string kCorner = "PolygonCollider: {Paths: [[[-1, 0], [1, 0], [1, 2], [0.5, 2], [0.5, 0.5], [-1, 0.5]]]}";

TEST_F(PhysicsTest, TheSameSceneEndsBitIdenticalTwice) {
    const auto play = [] {
        const std::vector<Body*> pile = SpawnPile(60);
        RunSeconds(3.0);
        std::vector<float> poses;
        for (Body* body : pile) {
            poses.insert(poses.end(), {body->Position().x, body->Position().y, body->Rotation()});
        }
        // The bodies go with the engine's state, so their poses are copied out as plain floats
        // first. The second run then starts from the same state as the first.
        ResetEngine();
        return poses;
    };
    // Vectors of floats compare element by element with no tolerance, so a difference in the last
    // bit fails.
    EXPECT_EQ(play(), play());
}

TEST_F(PhysicsTest, MovesAddUpLandExactlyAndPushWhatIsInTheWay) {
    Body& pusher = SpawnBody("{Body: {Type: Kinematic}, BoxCollider: {}}");
    Body& crate = SpawnBody("{Position: [1.05, 0], Body: {GravityScale: 0, LinearDamping: 20}, BoxCollider: {}}");
    // Both moves are requested before one step and must add up: 0.03 - 0.01 = 0.02. That is less
    // than the gap of 0.05 to the crate.
    pusher.MoveBy({0.03f, 0.0f});
    pusher.MoveBy({-0.01f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(pusher.Position().x, 0.02f);
    while (pusher.Position().x < 1.7f) {
        // MoveTowards caps the last stride at the target, so the pusher can land on exactly 1.7
        // rather than overshoot by part of 0.07.
        pusher.MoveTo(MoveTowards(pusher.Position(), {1.7f, 0.0f}, 0.07f));
        Step();
    }
    // Steps without a new move: a kinematic body must not coast on after its last one.
    Step(5);
    EXPECT_EQ(pusher.Position(), Vec2(1.7f, 0.0f));
    // Two touching boxes of width 1 have centres one unit apart, which puts the crate at 2.7; the
    // bound leaves 0.05 for overlap.
    EXPECT_GT(crate.Position().x, 2.65f);
}

TEST_F(PhysicsTest, ObjectsAreDrawnBetweenStepsAndMovingThemTeleports) {
    SceneObject& rig = Spawn("{Children: {Ball: {Body: {GravityScale: 0}, CircleCollider: {}}}}");
    Body& ball = *rig.GetInChildren<Body>();
    ball.SetVelocity({5.0f, 0.0f});
    // One and a half steps of time run one step and leave half a step over. The body is then at 5
    // x 0.02 = 0.1, while its object is drawn halfway between the last two poses, at 0.05.
    RunFrame(1.5 * kPhysicsStep);
    EXPECT_NEAR(ball.Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(ball.Owner().Position().x, 0.05f, 1e-4f);

    // Moving the parent must carry the body along, although the object is at a drawn pose that
    // differs from the body's own.
    rig.SetPosition({0.0f, 3.0f});
    Step();
    EXPECT_EQ(ball.Position().y, 3.0f);
}

TEST_F(PhysicsTest, AConcaveColliderIsFoundOnceAndNotAtAllOnceDestroyed) {
    SceneObject& corner = Spawn("{Body: {}, " + kCorner + "}");
    Spawn("{CircleCollider: {IsTrigger: true, Radius: 0.2}}");
    // However many convex pieces a concave outline needs, a query must list its collider once. The
    // trigger is left out unless asked for.
    EXPECT_EQ(Physics::OverlapCircle({0.0f, 0.0f}, 5.0f).size(), 1U);
    EXPECT_EQ(Physics::OverlapCircle({0.0f, 0.0f}, 5.0f, {.IncludeTriggers = true}).size(), 2U);
    EXPECT_TRUE(Physics::OverlapCircle({0.0f, 0.0f}, 5.0f, {.Layers = LayerMask::Of("Metal")}).empty());
    EXPECT_EQ(Physics::OverlapPoint({0.75f, 1.5f}).size(), 1U);
    // This point is in the notch: within the bounds of the outline but outside the shape.
    EXPECT_TRUE(Physics::OverlapPoint({0.0f, 1.0f}).empty());
    Destroy(corner);
    // No step or frame has run since Destroy, so the query itself must already leave the collider
    // out.
    EXPECT_TRUE(Physics::OverlapCircle({0.0f, 0.0f}, 5.0f).empty());
}

TEST_F(PhysicsTest, ShapeAndMassFollowTheScaleDownToNothing) {
    Body& corner = SpawnBody("{Body: {}, " + kCorner + "}");
    EXPECT_NEAR(corner.Mass(), 1.75f, 1e-4f);
    // Mirroring must not make the area negative: 1.75 x 2 x 2 = 7.
    corner.Owner().SetLocalScale({-2.0f, 2.0f});
    Step();
    EXPECT_NEAR(corner.Mass(), 7.0f, 1e-3f);
    // The shape shrinks to about 0.0002 units. The step must cope with that, and queries then find
    // nothing.
    corner.Owner().SetLocalScale(Vec2{0.0001f});
    Step();
    EXPECT_TRUE(Physics::OverlapCircle(corner.Position(), 1.0f).empty());
}

TEST_F(PhysicsTest, CastsStopAtTheNearestSurface) {
    SpawnFloor();
    const SceneObject& shelf = Spawn("{Position: [0, 1], CapsuleCollider: {Size: [4, 1]}}");
    const std::optional<CastHit> ray = Physics::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->Target, shelf.Get<Collider>());
    // The shelf is 1 high around height 1, so its top is at 1.5 and the ray travels 5 - 1.5 = 3.5.
    // The floor lies farther down the same ray.
    EXPECT_NEAR(ray->Distance, 3.5f, 0.02f);
    // The distance is that of the circle's centre, which stops one radius above the shelf: 5 - 2 =
    // 3. A reach of 2.9 therefore misses.
    EXPECT_NEAR(Physics::CircleCast({0.0f, 5.0f}, 0.5f, {0.0f, -1.0f}, 10.0f).value().Distance, 3.0f, 0.02f);
    EXPECT_FALSE(Physics::CircleCast({0.0f, 5.0f}, 0.5f, {0.0f, -1.0f}, 2.9f));
}

TEST_F(PhysicsTest, ASleeperAnswersToGravityAndToItsLayer) {
    SpawnFloor();
    Body& lifted = SpawnBody("{Position: [0, 0.5], Body: {}, BoxCollider: {}}");
    Body& ghost = SpawnBody("{Position: [3, 0.5], Body: {}, BoxCollider: {}}");
    Step(100);
    // Unless both bodies sleep by now, the rest would not show that a change wakes them.
    ASSERT_FALSE(lifted.IsAwake() || ghost.IsAwake());
    ghost.Owner().SetLayer(Layers::Index("ClawGhost"));
    Step(25);
    // On its new layer the box no longer rests on the floor. In 25 steps, half a second, it falls
    // about 1.2 units from 0.5; reversed gravity lifts the other box as far.
    EXPECT_LT(ghost.Position().y, -0.5f);
    Physics::SetGravity(-kNormalGravity);
    Step(25);
    EXPECT_GT(lifted.Position().y, 1.5f);
}

TEST_F(PhysicsTest, AHingeTurnsClockwiseUpToItsLimit) {
    const SceneObject& gate = Spawn(R"(
Body: {Type: Kinematic}
Children:
  Bar:
    Body: {}
    BoxCollider: {Size: [0.1, 1], Offset: [0, -0.5]}
    HingeJoint: {ConnectedBody: .., MaxAngle: 50, MotorSpeed: 90, MaxMotorTorque: 60}
)");
    const HingeJoint& hinge = *gate.GetInChildren<HingeJoint>();
    // At 90 degrees a second, half a second turns the bar by 45. The next half would reach 90 but
    // stops at the limit of 50. The hinge counts clockwise as positive, hence the opposite sign of
    // the object's rotation.
    Step(25);
    EXPECT_NEAR(hinge.Angle(), 45.0f, 0.5f);
    Step(25);
    EXPECT_NEAR(hinge.Owner().Rotation(), -50.0f, 2.0f);
}

TEST_F(PhysicsTest, AWeldHoldsUpToItsBreakForceAndSurvivesTheLossOfABody) {
    Body& hook = SpawnBody("{Body: {Type: Kinematic}}");
    Body& light = SpawnBody("{Position: [0, -1], Body: {Mass: 7}, CircleCollider: {}}");
    Body& heavy = SpawnBody("{Position: [0, 1], Body: {Mass: 8}, CircleCollider: {}}");
    heavy.SetGravityScale(-1.0f);
    // Gravity pulls the light body with 7 x 9.81 = 69, below the break force of 75, and the heavy
    // one with 8 x 9.81 = 78, above it. The heavy one is pulled upwards, away from the other.
    const Ref<FixedJoint> holding = &FixedJoint::Weld(light, hook, 75.0f);
    const Ref<FixedJoint> breaking = &FixedJoint::Weld(heavy, hook, 75.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(holding);
    EXPECT_FALSE(breaking);
    EXPECT_NEAR(light.Position().y, -1.0f, 0.01f);
    // The joint loses one of its bodies here. The light body must survive that and fall freely, by
    // about 4.9 units in a second.
    Destroy(hook.Owner());
    RunSeconds(1.0);
    EXPECT_LT(light.Position().y, -4.0f);
}

TEST_F(PhysicsTest, EffectorsPushEachColliderOnceAndOnlyOnTheirLayers) {
    Physics::SetGravity(Vec2{0.0f});
    // The rotation turns the force to point up. One step gives 10 / 2 x 0.02 = 0.1; a push for
    // each piece of the concave collider would give more.
    Spawn("{Rotation: 90, BoxCollider: {IsTrigger: true, Size: 9}, AreaEffector: {ForceMagnitude: 10}}");
    // A negative magnitude pulls. At distance 2 the force is -40 / 2² = -10, which gives a mass of
    // 2 a velocity of -0.1 in one step. The wooden body is as near but outside the mask.
    Spawn(R"({Position: [20, 0], CircleCollider: {IsTrigger: true, Radius: 4},
              PointEffector: {ForceMagnitude: -40, ForceMode: InverseSquared, ColliderMask: Metal}})");
    const Body& blown = SpawnBody("{Body: {Mass: 2}, " + kCorner + "}");
    const Body& pulled = SpawnBody("{Position: [22, 0], Layer: Metal, Body: {Mass: 2}, CircleCollider: {}}");
    const Body& spared = SpawnBody("{Position: [18, 0], Layer: Wood, Body: {Mass: 2}, CircleCollider: {}}");
    Step();
    EXPECT_NEAR(blown.Velocity().y, 0.1f, 1e-4f);
    EXPECT_NEAR(pulled.Velocity().x, -0.1f, 1e-4f);
    EXPECT_EQ(spared.Velocity().x, 0.0f);
}

TEST_F(PhysicsTest, BodiesFloatAsDeepAsTheirDensitySays) {
    // The liquid's surface is at height 0. The raft sinks in by 1.5 / 2 of its height, so its
    // centre settles at -0.25; the ball, half as dense as the liquid, floats with its centre at
    // the surface; the stone is denser and sinks.
    Spawn("{Position: [0, -5], BoxCollider: {IsTrigger: true, Size: 10}, BuoyancyEffector: {Density: 2, Drag: 4}}");
    Body& raft = SpawnBody("{Position: [-3, 1], Body: {}, BoxCollider: {Size: [2, 1], Density: 1.5}}");
    Body& ball = SpawnBody("{Position: [0, -2], Body: {}, CircleCollider: {}}");
    Body& stone = SpawnBody("{Position: [3, 0], Body: {}, CircleCollider: {Density: 3}}");
    Step(400);
    EXPECT_NEAR(raft.Position().y, -0.25f, 0.02f);
    EXPECT_NEAR(ball.Position().y, 0.0f, 0.02f);
    EXPECT_LT(stone.Position().y, -4.0f);
}

class CollisionCounter final : public Component {
public:
    int Enters = 0;
    int Stays = 0;
    int Exits = 0;
    Collision First;

    void OnCollisionEnter(const Collision& collision) override {
        ++Enters;
        // Overwritten at each enter, so it describes the first contact as long as Enters is 1.
        First = collision;
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++Stays; }
    void OnCollisionExit(const Collision& /*collision*/) override { ++Exits; }
};

TEST_F(PhysicsTest, CollisionsAreReportedOnceForEachPairOfColliders) {
    SceneObject& floor = SpawnFloor();
    SceneObject& log = Spawn("{Position: [0, 1], Body: {}, CapsuleCollider: {Size: [3, 1], ReportsCollisions: true}}");
    const auto& counter = log.Add<CollisionCounter>();
    Step(50);
    EXPECT_EQ(counter.Enters, 1);
    EXPECT_NEAR(counter.First.Normal.y, 1.0f, 0.01f);
    // The log drops half a unit before it lands, at a speed of √(2 x 9.81 x 0.5) = 3.13. The value
    // is positive although the log falls: it is the floor's velocity as seen from the log.
    EXPECT_NEAR(counter.First.RelativeVelocity.y, 3.13f, 0.2f);
    const int stays = counter.Stays;
    Step();
    // One step adds one stay, even though a capsule lying flat can touch the floor at more than
    // one point.
    EXPECT_EQ(counter.Stays, stays + 1);
    Destroy(floor);
    Step();
    EXPECT_EQ(counter.Exits, 1);
}

}  // namespace
}  // namespace Engine
