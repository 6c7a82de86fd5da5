#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class EMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Shows a picture in the world, with its pivot on the object.
class SpriteRenderer final : public Drawable {
    REFLECT(SpriteRenderer, Drawable);

    const Engine::Sprite* Sprite = nullptr;
    Engine::Color Color = kWhite;
    Engine::Material Material;
    Vec2 Size{};  ///< Local units; zero is the picture's own size.
    ESpriteMode Mode = ESpriteMode::Simple;
    bool FlipX = false;
    bool FlipY = false;
    EMaskInteraction MaskInteraction = EMaskInteraction::None;

    /// Shows a picture in its proportions, with its longer side `size` long.
    void ShowFitted(const Engine::Sprite* sprite, float size);

    /// Round the picture as its material would leave it unbent; empty without a picture.
    Rect LocalBounds() const;
    /// The same in the world, along its axes.
    Rect Bounds() const;

    void Draw(DrawList& list) const override;

private:
    Rect Area() const;
    Affine Flip() const;
};

/// Its picture's solid pixels hide or reveal the sprites that have a `MaskInteraction`, wherever they are sorted.
class SpriteMask final : public Drawable {
    REFLECT(SpriteMask, Drawable);

    const Engine::Sprite* Sprite = nullptr;  ///< None is a plain rectangle.
    Vec2 Size{};                             ///< Local units; zero is the picture's own size.

    void Draw(DrawList& list) const override;
};

}  // namespace Engine
