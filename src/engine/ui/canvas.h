#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace Engine {

class Camera;

enum class ECanvasMode {
    Overlay,  ///< Fills the screen, over everything. Positions of the objects below it are screen pixels.
    Camera,   ///< Fills a camera's view, sorted among the sprites. Positions are world units.
    World,    ///< Stays where it is put. Unless its object has a scale, its pixels are as large as a sprite's.
};

/// The root of an interface: draws the graphics below it in the order of the hierarchy. A canvas inside another one
/// only gives its part a place of its own in the drawing order.
class Canvas final : public Drawable {
    REFLECT(Canvas, Drawable);

    ECanvasMode Mode = ECanvasMode::Overlay;
    Ref<Engine::Camera> Camera;  ///< None is the main camera.

    /// From the object's world to screen pixels, whichever kind of canvas it is on, if any.
    static Affine WorldToScreen(const SceneObject& object);
    /// The object's `LocalToWorld` once its canvas has been active: a world canvas gets its own scale only then.
    static Affine LocalToWorldOnceShown(const SceneObject& object);

    /// Null for an overlay.
    Engine::Camera* ViewCamera() const;
    /// Screen pixels for one reference pixel of a canvas that fills the screen.
    float ScaleFactor() const;
    /// Follows the screen and the camera. The frame loop calls this.
    void FitToView();

    EDrawSpace Space() const override;
    void Draw(DrawList& list) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { _root = nullptr; }

private:
    /// The outermost canvas, which may be this one.
    const Canvas& Root() const;
    /// Its pixels are made as large as a sprite's when it is created.
    bool TakesSpriteScale() const;
    Vec2 ViewSize() const;

    mutable Ref<const Canvas> _root;
    bool _isCreated = false;
};

/// Changes how the canvas on its object scales. Without one, the whole reference screen always fits.
class CanvasScaler final : public Component {
    REFLECT(CanvasScaler, Component);

    static constexpr Vec2 kReferenceSize{1920.0f, 1080.0f};

    Vec2 ReferenceSize = kReferenceSize;
    /// 0 keeps the reference width and 1 the reference height; none keeps both in view.
    std::optional<float> MatchWidthOrHeight;

    float ScaleFor(Vec2 view) const;
};

/// Keeps its rectangle, whose parent fills the screen, clear of notches and rounded corners.
class SafeArea final : public Component {
    REFLECT(SafeArea, Component);

protected:
    void OnEnable() override { Update(); }

private:
    void Update() override;

    Rect _applied;
};

/// Nothing below it shows, or is hit, outside its rectangle.
class Clip final : public Component {
    REFLECT(Clip, Component);

protected:
    void OnCreate() override;
};

/// Fits every enabled canvas to its view and settles all layouts. The frame loop calls this before drawing.
void RefreshCanvases();

}  // namespace Engine
