#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {
class Body;
class LineRenderer;
}  // namespace Engine

namespace Utils {

/// Draws the path that a body would take after an impulse.
class TrajectoryPreview2D final : public Engine::Component {
    REFLECT(TrajectoryPreview2D, Engine::Component);

    Engine::Ref<Engine::Body> Body;          ///< None is the one on its object.
    Engine::Ref<Engine::LineRenderer> Line;  ///< Likewise.
    int Steps = 30;
    float TimeStep = 0.05f;
    bool StopOnHit = true;
    Engine::LayerMask HitMask = Engine::LayerMask::All();

    void ShowPreview(Engine::Vec2 plannedImpulse) const;

private:
    void OnCreate() override;
};

}  // namespace Utils
