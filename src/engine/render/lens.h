#pragma once

#include "engine/render/drawable.h"

namespace Engine {

class Sprite;

/// An overlay that shows a close-up of everything drawn before it, cameras and overlays alike, inside a shape about its
/// object. The object's position is in screen pixels, as on an overlay canvas.
class Lens final : public Drawable {
    REFLECT(Lens, Drawable);

    const Sprite* Shape = nullptr;
    float Diameter = 300.0f;  ///< In its object's units.
    float Zoom = 2.0f;
    Vec2 Focus{0.0f};  ///< The screen point that shows in its middle.

    Rect ScreenRect() const { return Rect::Around(Owner().Position(), Diameter * Owner().WorldScale()); }
    /// From the screen to the screen.
    Affine Magnification() const { return Affine::From(Owner().Position() - Focus * Zoom, 0.0f, Vec2(Zoom)); }

    EDrawSpace Space() const override { return EDrawSpace::Overlay; }
    /// Draws only the mask; the renderer fills it.
    void Draw(DrawList& list) const override;
};

}  // namespace Engine
