/*
 * Describes each kind of collider to a `ShapeBuilder` as circles, boxes, bars and convex pieces,
 * in the object's units and without the offset, which `Collider::Rebuild` applies. Concave
 * outlines are split first, because a Box2D polygon must be convex.
 */
#include "engine/physics/colliders.h"

#include <unordered_map>

#include "engine/assets/fields.h"
#include "engine/physics/shape_builder.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

std::vector<Polygon> SplitAll(const std::vector<Polygon>& outlines) {
    std::vector<Polygon> pieces;
    for (const Polygon& outline : outlines) {
        std::ranges::move(SplitIntoConvexPieces(outline), std::back_inserter(pieces));
    }
    return pieces;
}

/// A pile holds many items of one picture, and they are rebuilt whenever they change size.
const std::vector<Polygon>& PiecesOf(const Sprite& sprite) {
    struct Entry {
        std::vector<Polygon> Outlines;
        std::vector<Polygon> Pieces;
    };
    // Entries are not removed, and there is no lock, so shapes must be built on one thread.
    static std::unordered_map<const Sprite*, Entry> cache;
    Entry& entry = cache[&sprite];
    // An address can pass to another picture.
    if (entry.Outlines != sprite.Outlines()) {
        // The outlines are kept beside the pieces to compare by content. A new entry is empty,
        // which is already right for a sprite without outlines.
        entry = {sprite.Outlines(), SplitAll(sprite.Outlines())};
    }
    return entry.Pieces;
}

}  // namespace

FIELDS(CircleCollider) {
    FIELD(_radius);
}

void CircleCollider::BuildShape(ShapeBuilder& shape) const {
    shape.AddCircle(Vec2{0.0f}, _radius);
}

FIELDS(BoxCollider) {
    FIELD(_size);
}

void BoxCollider::BuildShape(ShapeBuilder& shape) const {
    shape.AddBox(Rect::Around(Vec2{0.0f}, _size));
}

FIELDS(CapsuleCollider) {}

void CapsuleCollider::BuildShape(ShapeBuilder& shape) const {
    const float thickness = std::min(Size().x, Size().y);
    // A size of 3 by 1 gives circles of radius 0.5 at x 1 and -1 with a bar between them, 3 long
    // in all. Equal sides give one circle.
    const Vec2 end = (Size() - thickness) / 2.0f;
    shape.AddCircle(end, thickness / 2.0f);
    if (end != Vec2{0.0f}) {
        shape.AddCircle(-end, thickness / 2.0f);
        shape.AddBar(-end, end, thickness);
    }
}

FIELDS(PolygonCollider) {
    FIELD(_paths);
    FIELD(_sprite);
}

void PolygonCollider::SetPaths(std::vector<Polygon> paths) {
    _paths = std::move(paths);
    // `BuildShape` prefers the sprite, so the paths would be ignored if it stayed.
    _sprite = nullptr;
    Invalidate();
}

void PolygonCollider::BuildShape(ShapeBuilder& shape) const {
    // A copy, because the loop below moves the pieces out and would empty the cache.
    std::vector<Polygon> pieces = _sprite ? PiecesOf(*_sprite) : SplitAll(_paths);
    if (_sprite && pieces.empty()) {
        shape.AddBox(_sprite->Bounds());
    }
    for (Polygon& piece : pieces) {
        shape.AddConvex(std::move(piece));
    }
}

FIELDS(StrokeCollider) {
    FIELD(_points).Required();
    FIELD(_thickness);
}

void StrokeCollider::BuildShape(ShapeBuilder& shape) const {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // A circle at every point rounds the ends and fills the gaps at bends: three points make
        // three circles and two bars.
        shape.AddCircle(_points[i], _thickness / 2.0f);
        if (i > 0) {
            shape.AddBar(_points[i - 1], _points[i], _thickness);
        }
    }
}

}  // namespace Engine
