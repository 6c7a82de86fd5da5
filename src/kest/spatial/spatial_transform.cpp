#include "kest/spatial/spatial_transform.h"

#include "engine/assets/fields.h"

namespace Kest {

FIELDS(SpatialTransform) {
    FIELD(_depth);
    FIELD(_depthScale);
    FIELD(_tilt);
}

void SpatialTransform::SetLocalPosition(Engine::Vec3 position) {
    Owner().SetLocalPosition(Engine::Vec2(position));
    _depth = position.z;
}

void SpatialTransform::SetLocalEulerAngles(Engine::Vec3 degrees) {
    const Engine::Vec3 scale = LocalScale();
    _tilt = Engine::Vec2(degrees);
    Owner().SetLocalRotation(degrees.z);
    SetLocalScale(scale);
}

void SpatialTransform::SetLocalScale(Engine::Vec3 scale) {
    Owner().SetLocalScale(Engine::Vec2(scale) * Foreshortening());
    _depthScale = scale.z;
}

Engine::Vec2 SpatialTransform::Foreshortening() const {
    // No float is exactly a right angle in radians, so neither factor is ever 0 and the scale can be divided back out.
    return {std::cos(_tilt.y * Engine::kDegreesToRadians), std::cos(_tilt.x * Engine::kDegreesToRadians)};
}

}  // namespace Kest
