/*
 * Turns circles, convex pieces, boxes and bars into fixtures on one body. Each part is first taken
 * into the body's space and then checked for size, so scale counts in that check. What passes is
 * created through one shared definition, in which only the shape changes here.
 */
#include "engine/physics/shape_builder.h"

#include <array>

#include "engine/physics/box2d_bridge.h"

namespace Engine {

static_assert(kMaxPieceCorners == b2_maxPolygonVertices);

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToNative(_toBody.Point(center));
    // A circle must stay round, so under uneven scale the longer axis decides: radius 2 with axes
    // of length 1 and 3 becomes 6.
    circle.m_radius = radius * std::max(glm::length(_toBody.AxisX), glm::length(_toBody.AxisY));
    if (circle.m_radius > b2_linearSlop && b2IsValid(circle.m_radius)) {
        Add(circle);
    }
}

void ShapeBuilder::AddConvex(Polygon corners) {
    for (Vec2& corner : corners) {
        corner = _toBody.Point(corner);
    }
    // Checked again, since scaling can turn a sound piece into a sliver.
    corners = SolidHull(std::move(corners));
    if (!corners.empty()) {
        std::array<b2Vec2, kMaxPieceCorners> points{};
        std::ranges::transform(corners, points.begin(), ToNative);
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int>(corners.size()));
        Add(polygon);
    }
}

void ShapeBuilder::AddBox(const Rect& box) {
    AddConvex({box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}});
}

void ShapeBuilder::AddBar(Vec2 from, Vec2 to, float thickness) {
    const Vec2 along = Normalized(to - from);
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2.0f);
    AddConvex({from - side, to - side, to + side, from + side});
}

void ShapeBuilder::Add(const b2Shape& shape) {
    // Box2D clones the shape, so this pointer to a caller's local need only last for the call
    // below.
    _definition.shape = &shape;
    _fixtures.push_back(_body.CreateFixture(&_definition));
}

}  // namespace Engine
