#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class Sprite;

/// Stays round under an uneven scale, of which it takes the larger.
class CircleCollider final : public Collider {
    REFLECT(CircleCollider, Collider);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    void BuildShape(ShapeBuilder& shape) const override;

    float _radius = 0.5f;
};

class BoxCollider : public Collider {
    REFLECT(BoxCollider, Collider);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Change(_size, size); }

private:
    void BuildShape(ShapeBuilder& shape) const override;

    Vec2 _size{1.0f};
};

/// A box whose two shorter sides are rounded off.
class CapsuleCollider final : public BoxCollider {
    REFLECT(CapsuleCollider, BoxCollider);

private:
    void BuildShape(ShapeBuilder& shape) const override;
};

/// One or more outlines, which may be concave: written out as `Paths`, or traced from a picture.
class PolygonCollider final : public Collider {
    REFLECT(PolygonCollider, Collider);

    const std::vector<Polygon>& Paths() const { return _paths; }
    void SetPaths(std::vector<Polygon> paths);
    /// Takes the picture's outlines in place of the paths, or its bounds if it has no usable outline.
    void SetSprite(const Sprite* sprite) { Change(_sprite, sprite); }

private:
    void BuildShape(ShapeBuilder& shape) const override;

    std::vector<Polygon> _paths;
    const Sprite* _sprite = nullptr;
};

/// A line of even thickness with round joints, such as a finger or the rim of a drum.
class StrokeCollider final : public Collider {
    REFLECT(StrokeCollider, Collider);

private:
    void BuildShape(ShapeBuilder& shape) const override;

    std::vector<Vec2> _points;
    float _thickness = 0.1f;
};

}  // namespace Engine
