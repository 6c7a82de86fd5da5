/*
 * Paints a sprite into the rectangle, plain, tiled or sliced, and cut down to the fill amount.
 * `Paint` picks the sprite, fits the area, and then draws either a cropped sprite or, for the
 * round fills, a polygon. `OverrideSprite` changes just what is painted; measuring and the native
 * size keep to `_sprite`, whose change asks for a new layout.
 */
#include "engine/ui/image.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

// The crop is in fractions of the whole: `FromRight` with 0.25 keeps x from 0.75 to 1. Round fills
// get the full square, since their polygon does the cutting.
Rect CropFor(EFill fill, float amount) {
    switch (fill) {
        case EFill::FromLeft:
            return {{0.0f, 0.0f}, {amount, 1.0f}};
        case EFill::FromRight:
            return {{1.0f - amount, 0.0f}, {1.0f, 1.0f}};
        case EFill::FromBottom:
            return {{0.0f, 0.0f}, {1.0f, amount}};
        case EFill::FromTop:
            return {{0.0f, 1.0f - amount}, {1.0f, 1.0f}};
        default:
            return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    }
}

/// The part of the unit square that a hand sweeps over from the top, as a fan about the centre.
std::vector<Vec2> SweptFan(float amount, bool clockwise) {
    constexpr Vec2 kCenter{0.5f};
    constexpr float kEighthTurn = 45.0f;
    const auto onEdge = [&](float degrees) {
        const Vec2 hand = Rotated({0.0f, 1.0f}, clockwise ? -degrees : degrees);
        // Dividing by the larger component pushes the hand's tip from the circle out to the
        // square. At 45 degrees both components are equal, which lands on a corner.
        return kCenter + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
    };
    const float sweep = amount * 360.0f;
    std::vector<Vec2> fan{kCenter};
    // The corners lie on odd eighths, so stepping by eighths includes each one that is passed. An
    // amount of 0.3 sweeps 108 degrees and gives points at 0, 45, 90 and, from the push below,
    // 108.
    for (int eighths = 0; kEighthTurn * static_cast<float>(eighths) < sweep; ++eighths) {
        fan.push_back(onEdge(kEighthTurn * static_cast<float>(eighths)));
    }
    fan.push_back(onEdge(sweep));
    return fan;
}

Rect FittedIn(const Rect& area, Vec2 shape) {
    // A 50 by 50 shape in a 200 by 100 area has scales of 4 and 2; the smaller makes it 100 by
    // 100.
    const Vec2 scales = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(scales.x, scales.y));
}

}  // namespace

FIELDS(Image) {
    FIELD(_sprite);
    FIELD(PreserveAspect);
    FIELD(Tiled);
    FIELD(BorderScale);
    FIELD(Fill);
    FIELD(FillAmount);
}

bool Image::LoadShorthand(const ContentNode& node, Loader& loader) {
    if (node.IsScalar()) {
        loader.Load(_sprite, node);
    }
    return node.IsScalar();
}

void Image::SetSprite(const Engine::Sprite* sprite) {
    const Engine::Sprite* previous = std::exchange(_sprite, sprite);
    if (previous != sprite) {
        Layout::Invalidate(Owner());
    }
}

void Image::SetNativeSize() {
    if (_sprite) {
        Transform().SetSize(_sprite->PixelSize());
    }
}

LayoutSize Image::Measure(int axis) const {
    // Tiled and bordered sprites adapt to any size, so they prefer none of their own.
    const bool hasOwnSize = _sprite && !_sprite->HasBorder() && !Tiled;
    return {.Preferred = hasOwnSize ? _sprite->PixelSize()[axis] : 0.0f};
}

void Image::Paint(DrawList& list, const Engine::Color& color) const {
    const Engine::Sprite* sprite = OverrideSprite ? OverrideSprite : _sprite;
    const float amount = Fill == EFill::None ? 1.0f : Clamp01(FillAmount);
    Rect area = Transform().LocalRect();
    if (!sprite || amount <= 0.0f || area.Width() <= 0.0f || area.Height() <= 0.0f) {
        return;
    }
    SpriteStyle style{
        .Tint = color, .Material = &Material, .UnitsPerPixel = BorderScale, .Crop = CropFor(Fill, amount)};
    // Keeping the aspect wins over tiling and slicing, so a border is then scaled along with the
    // rest.
    if (PreserveAspect) {
        area = FittedIn(area, sprite->PixelSize());
    } else if (Tiled || sprite->HasBorder()) {
        style.Mode = Tiled ? ESpriteMode::Tiled : ESpriteMode::Sliced;
    }
    if (Fill == EFill::Clockwise || Fill == EFill::CounterClockwise) {
        list.AddSpritePolygon(*sprite, area, SweptFan(amount, Fill == EFill::Clockwise), style);
    } else {
        list.AddSprite(*sprite, area, style);
    }
}

}  // namespace Engine
