/*
 * Times a step of the same pile of bodies twice, once through the engine and once through plain
 * Box2D. Measure runs the settling steps untimed and then times the step it is given. Pile items
 * and walls come from shared support code, so both variants start from the same shapes.
 */
#include <benchmark/benchmark.h>

#include "engine/app/frame_loop.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "support/physics_pile.h"

// The same pile through the engine and through the bare solver; the engine may cost half as much again.
// Both piles are kept awake, as a claw would keep them.

namespace Engine {
namespace {

constexpr int kSettlingSteps = 250;
constexpr int kMeasuredSteps = 500;

template <class Step>
void Measure(benchmark::State& state, const Step& step) {
    for (int i = 0; i < kSettlingSteps; ++i) {
        step();
    }
    for ([[maybe_unused]] auto iteration : state) {
        step();
    }
}

void EngineStep(benchmark::State& state) {
    const std::vector<Body*> pile = SpawnPile(static_cast<int>(state.range()));
    Measure(state, [&pile] {
        // Waking the bodies before each step matches the bare world, where sleeping is switched
        // off.
        std::ranges::for_each(pile, &Body::WakeUp);
        Physics::Step();
        Physics::Interpolate(0.5f);
    });
    ResetEngine();
}

void AddPiece(b2Body& body, const Polygon& corners) {
    std::vector<b2Vec2> points;
    std::ranges::transform(corners, std::back_inserter(points), ToNative);
    b2PolygonShape shape;
    shape.Set(points.data(), static_cast<int>(points.size()));
    // Box2D clones the shape, so the local one may go out of scope. Friction comes from the
    // engine's default material to keep the piles comparable.
    body.CreateFixture(&shape, 1.0f)->SetFriction(PhysicsMaterial().Friction);
}

void BareStep(benchmark::State& state) {
    b2World world(ToNative(kNormalGravity));
    world.SetAllowSleeping(false);
    b2BodyDef definition;
    // The definition is still static with its position at the origin, so the wall corners serve
    // directly as world coordinates.
    for (const Rect& wall : PileWalls()) {
        AddPiece(*world.CreateBody(&definition),
                 {wall.Min, {wall.Max.x, wall.Min.y}, wall.Max, {wall.Min.x, wall.Max.y}});
    }
    definition.type = b2_dynamicBody;
    for (const PileItem& item : PileItems(static_cast<int>(state.range()))) {
        definition.position = ToNative(item.Position);
        b2Body& body = *world.CreateBody(&definition);
        // A Box2D polygon must be convex, so an outline may need several fixtures on one body.
        for (const Polygon& piece : SplitIntoConvexPieces(item.Outline)) {
            AddPiece(body, piece);
        }
    }
    Measure(state, [&world] { world.Step(kPhysicsStep, 8, 3); });
}

// The fixed iteration count makes both variants time the same stretch of the simulation, steps 251
// to 750.
BENCHMARK(EngineStep)->Arg(60)->Arg(300)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareStep)->Arg(60)->Arg(300)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
