#pragma once

#include "engine/scene/component.h"

namespace Kest {

/// The third dimension of an object in a flat world. The camera is orthographic and looks along z, so depth changes
/// nothing on screen, and a turn about x or y shows as foreshortening.
class SpatialTransform final : public Engine::Component {
    REFLECT(SpatialTransform, Engine::Component);

    Engine::Vec3 LocalPosition() const { return {Owner().LocalPosition(), _depth}; }
    void SetLocalPosition(Engine::Vec3 position);
    /// Degrees about x, y and z.
    Engine::Vec3 LocalEulerAngles() const { return {_tilt, Owner().LocalRotation()}; }
    void SetLocalEulerAngles(Engine::Vec3 degrees);
    Engine::Vec3 LocalScale() const { return {Owner().LocalScale() / Foreshortening(), _depthScale}; }
    void SetLocalScale(Engine::Vec3 scale);

private:
    Engine::Vec2 Foreshortening() const;

    float _depth = 0.0f;
    float _depthScale = 1.0f;
    Engine::Vec2 _tilt{0.0f};
};

}  // namespace Kest
