/*
 * Adds pictures to the draw list, either as visible sprites or as masks for them. Both kinds work
 * out their rectangle in local units in the same way, but without a picture a sprite draws nothing
 * while a mask draws a plain rectangle. Bounds and drawing share the same flip and area, so they
 * agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

Rect AreaOf(const Sprite* sprite, Vec2 size) {
    if (!sprite) {
        return Rect::Around({}, size);
    }
    return sprite->BoundsAt(size == Vec2() ? sprite->Size() : size);
}

Rect TransformedBounds(const Affine& transform, const Rect& area) {
    // All four corners are transformed before boxing them, so a turned picture still fits: a 2 x 2
    // square at 45 degrees needs a box about 2.83 wide.
    return DrawList::BoundsOf(DrawList::Transformed(transform, DrawList::CornersOf(area)));
}

EMasking ToMasking(EMaskInteraction interaction) {
    if (interaction == EMaskInteraction::None) {
        return EMasking::None;
    }
    return interaction == EMaskInteraction::VisibleInsideMask ? EMasking::VisibleInside : EMasking::VisibleOutside;
}

}  // namespace

FIELDS(SpriteRenderer) {
    FIELD(Sprite);
    FIELD(Color);
    FIELD(Material);
    FIELD(Size);
    FIELD(Mode);
    FIELD(FlipX);
    FIELD(FlipY);
    FIELD(MaskInteraction);
}

Rect SpriteRenderer::Area() const {
    return AreaOf(Sprite, Size);
}

Affine SpriteRenderer::Flip() const {
    // Mirrors about the pivot, not the picture's middle: an area from x = 0 to 4 moves to -4 to 0.
    return {.AxisX = {FlipX ? -1.0f : 1.0f, 0.0f}, .AxisY = {0.0f, FlipY ? -1.0f : 1.0f}};
}

void SpriteRenderer::ShowFitted(const Engine::Sprite* sprite, float size) {
    Sprite = sprite;
    // A 4 x 2 picture fitted to 3 is scaled by 0.75, to 3 x 1.5.
    Size = sprite ? sprite->Size() * (size / std::max(sprite->Size().x, sprite->Size().y)) : Vec2(0.0f);
}

Rect SpriteRenderer::LocalBounds() const {
    return TransformedBounds(Flip(), Area());
}

Rect SpriteRenderer::Bounds() const {
    return TransformedBounds(Owner().LocalToWorld() * Flip(), Area());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!Sprite) {
        return;
    }
    if (FlipX || FlipY) {
        // The flip applies first, in local space; the other order would mirror the object's place
        // in the world as well.
        list.SetTransform(Owner().LocalToWorld() * Flip());
    }
    list.SetMasking(ToMasking(MaskInteraction));
    list.AddSprite(*Sprite, Area(),
                   {.Tint = Color, .Mode = Mode, .Material = &Material, .UnitsPerPixel = 1.0f / kPixelsPerUnit});
}

FIELDS(SpriteMask) {
    FIELD(Sprite);
    FIELD(Size);
}

void SpriteMask::Draw(DrawList& list) const {
    list.SetMasking(EMasking::DrawsMask);
    if (!Sprite) {
        list.AddRect(AreaOf(nullptr, Size), kWhite);
        return;
    }
    const ESpriteMode mode = Sprite->HasBorder() ? ESpriteMode::Sliced : ESpriteMode::Simple;
    list.AddSprite(*Sprite, AreaOf(Sprite, Size), {.Mode = mode, .UnitsPerPixel = 1.0f / kPixelsPerUnit});
}

}  // namespace Engine
