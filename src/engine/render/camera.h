#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Shows the world round its object, without perspective. Screen positions are pixels from the lower left corner.
class Camera final : public Component {
    REFLECT(Camera, Component);

    float OrthographicSize = 6.1875f;          ///< Half the height it shows, in world units.
    Rect Viewport{Vec2(0.0f), Vec2(1.0f)};     ///< The part of the screen it fills, in fractions.
    LayerMask CullingMask = LayerMask::All();  ///< Bit n shows the objects of layer n.
    Color BackgroundColor = kBlack;            ///< Without alpha, it draws over the cameras before it.
    int Depth = 0;                             ///< Cameras draw from the lowest depth to the highest.

    /// The enabled camera of the lowest depth; null if there is none.
    static Camera* Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> All();

    Rect PixelRect() const;
    /// Width over height of what it shows.
    float Aspect() const;

    Affine WorldToScreenTransform() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// Viewport points run from (0, 0) at the lower left of what it shows to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
