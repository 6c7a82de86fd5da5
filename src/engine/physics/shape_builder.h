#pragma once

#include <vector>

#include "engine/physics/convex_split.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace Engine {

/// Makes a collider's fixtures from parts given in its own units, leaving out any that are too small to simulate.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& body, b2FixtureDef& definition, const Affine& toBody, std::vector<b2Fixture*>& fixtures)
        : _body(body), _definition(definition), _toBody(toBody), _fixtures(fixtures) {}

    void AddCircle(Vec2 center, float radius);
    /// At most `kMaxPieceCorners` corners.
    void AddConvex(Polygon corners);
    void AddBox(const Rect& box);
    /// A bar with flat ends.
    void AddBar(Vec2 from, Vec2 to, float thickness);

private:
    void Add(const b2Shape& shape);

    b2Body& _body;
    b2FixtureDef& _definition;
    Affine _toBody;
    std::vector<b2Fixture*>& _fixtures;
};

}  // namespace Engine
