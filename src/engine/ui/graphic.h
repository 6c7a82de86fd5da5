#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Canvas;

/// Something that shows in a rectangle. Its canvas draws it. Outside any canvas it draws itself in the world, by its
/// own sorting layer and order, with pixels as large as a sprite's.
class Graphic : public Drawable, public LayoutSource {
    REFLECT(Graphic, Drawable);

    Engine::Color Color;
    /// Multiplies `Color`; for passing states, so that they need not know the colour underneath.
    Engine::Color StateTint;
    Engine::Material Material;
    bool BlocksPointer = true;

    RectTransform& Transform() const;
    /// The nearest canvas on or above its object.
    Canvas* FindCanvas() const;
    /// Enabled, and not faded to nothing by its colours or a group.
    bool IsVisible() const;
    bool IsHitAt(Vec2 screen) const;

    /// Takes the alpha of `StateTint` there in real time. Asking again for the same alpha lets the fade run on.
    void FadeAlpha(float alpha, float seconds);

    /// Every enabled graphic, in no particular order.
    static const std::vector<Graphic*>& AllEnabled();

    void Draw(DrawList& list) const final;
    /// Draws into a list that is already transformed to its object.
    void PaintFaded(DrawList& list) const;
    /// At full opacity, enabled or not, and in or out of a canvas.
    void DrawAside(DrawList& list) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    virtual void Paint(DrawList& list, const Engine::Color& color) const = 0;

private:
    Engine::Color FinalColor() const;

    mutable Ref<RectTransform> _transform;
    mutable Ref<Canvas> _canvas;
    GroupChain _groups;
    Tween _fade;
    float _fadeTarget = 1.0f;
    std::size_t _indexAmongEnabled = 0;
};

/// Lets a component on a graphic's object refuse hits inside the rectangle.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AcceptsHit(Vec2 screen) = 0;
};

}  // namespace Engine
