/*
 * Steps a body's motion forward in small time slices without moving the body, and writes the
 * positions into the line's points. ShowPreview rebuilds the path on each call, from the body's
 * current velocity plus the impulse divided by its mass.
 */
#include "utils/trajectory_preview_2d.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace Utils {

using Engine::Vec2;

FIELDS(TrajectoryPreview2D) {
    FIELD(Body);
    FIELD(Line);
    FIELD(Steps);
    FIELD(TimeStep);
    FIELD(StopOnHit);
    FIELD(HitMask);
}

void TrajectoryPreview2D::OnCreate() {
    Body = Body ? Body.Get() : Owner().Get<Engine::Body>();
    Line = Line ? Line.Get() : Owner().Get<Engine::LineRenderer>();
}

void TrajectoryPreview2D::ShowPreview(Vec2 plannedImpulse) const {
    if (!Body || !Line) {
        return;
    }
    const Vec2 gravity = Engine::Physics::Gravity() * Body->GravityScale();
    // The share of speed kept per step: a damping of 0.5 at 0.05 s gives 0.975. The clamp keeps
    // strong damping from reversing the motion.
    const float damping = Engine::Clamp01(1.0f - Body->LinearDamping() * TimeStep);
    Vec2 velocity = Body->Velocity() + (Body->Mass() > 0.0f ? plannedImpulse / Body->Mass() : Vec2(0.0f));
    std::vector<Vec2>& points = Line->Points;
    points = {Body->Position()};
    // The start counts as a point, so 30 steps without a hit are 29 moves.
    while (std::ssize(points) < Steps) {
        velocity = (velocity + gravity * TimeStep) * damping;
        const Vec2 move = velocity * TimeStep;
        const auto hit = StopOnHit ? Engine::Physics::Raycast(points.back(), Engine::Normalized(move),
                                                              glm::length(move), {.Layers = HitMask})
                                   : std::nullopt;
        points.push_back(hit ? hit->Point : points.back() + move);
        if (hit) {
            return;
        }
    }
}

}  // namespace Utils
