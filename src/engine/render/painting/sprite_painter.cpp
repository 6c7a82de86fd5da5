/*
 * Draws a sprite by cutting it into quads that pair fractions of the target area with fractions of
 * the picture, then placing and colouring each. Paint or PaintFan makes the pieces, PaintPieces
 * sends them through Emit, first as an outline if the material has one and then as the picture,
 * and Emit bends the corners by the material and looks up the texture. The texture region is
 * fetched when the first visible piece needs it and kept for the rest. The painter holds
 * references to all it is given, the area and style included, so these must outlive it.
 */
#include "engine/render/painting/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr int kOutlineCopies = 12;
/// How many of those copies cover a typical point of the outline.
constexpr float kOutlineOverlap = 4.0f;
// Counted along one axis; an area that would need more has its middle stretched instead.
constexpr float kMaxTiles = 256.0f;

constexpr float kShineHalfWidth = 0.14f;
/// How much a point's height counts, against its x, for where the band meets it.
constexpr float kShineSlant = 0.3f;
constexpr float kRainbowSweepSeconds = 1.7f;
constexpr float kRainbowCycleSeconds = 0.9f;
constexpr float kRainbowStrength = 0.5f;

const Material kPlainMaterial;

/// A stretch of one axis in fractions of the area, and what of the picture it shows.
struct Span {
    float From = 0.0f;
    float To = 1.0f;
    float PictureFrom = 0.0f;
    float PictureTo = 1.0f;
};

// One direction of the picture and its area. The low rim is the left or bottom one, AreaPerPixel
// is the fraction of the area that one picture pixel takes, and the crop is in fractions of the
// area.
struct Axis {
    float PictureLength = 0.0f;  ///< Pixels, like the two rims.
    float LowRim = 0.0f;
    float HighRim = 0.0f;
    float AreaPerPixel = 0.0f;
    float CropFrom = 0.0f;
    float CropTo = 1.0f;
};

// Cuts an axis into low rim, middle and high rim. With 100 pixels, rims of 20 and 0.005 of the
// area per pixel, the rims end at 0.1 and 0.9, and the middle shows 0.2 to 0.8 of the picture.
// Tiles are then 0.3 long and start at 0.1, 0.4 and 0.7; the last is cut at 0.9 and shows 0.2 to
// 0.6.
std::vector<Span> SpansOf(const Axis& axis, ESpriteMode mode) {
    std::vector<Span> spans;
    const auto add = [&](const Span& span, float limit) {
        const float from = std::max(span.From, axis.CropFrom);
        const float to = std::min({span.To, limit, axis.CropTo});
        // Dropping empty stretches also keeps the division below from meeting a span of no length,
        // such as a missing rim.
        if (from < to) {
            // The slope comes from the uncut span, so cropping hides part of the picture and does
            // not squeeze it.
            const float slope = (span.PictureTo - span.PictureFrom) / (span.To - span.From);
            const auto inPicture = [&](float inArea) { return span.PictureFrom + (inArea - span.From) * slope; };
            spans.push_back({from, to, inPicture(from), inPicture(to)});
        }
    };
    if (mode == ESpriteMode::Simple) {
        add({}, 1.0f);
        return spans;
    }
    const Span middle{axis.LowRim * axis.AreaPerPixel, 1.0f - axis.HighRim * axis.AreaPerPixel,
                      axis.LowRim / axis.PictureLength, 1.0f - axis.HighRim / axis.PictureLength};
    const float tile = (axis.PictureLength - axis.LowRim - axis.HighRim) * axis.AreaPerPixel;
    add({0.0f, middle.From, 0.0f, middle.PictureFrom}, 1.0f);
    // The test also turns away a tile of zero or negative length, with which the loop would never
    // reach its end.
    if (mode == ESpriteMode::Tiled && tile * kMaxTiles >= 1.0f) {
        for (float from = middle.From; from < middle.To;) {
            add({from, from + tile, middle.PictureFrom, middle.PictureTo}, middle.To);
            from += tile;
        }
    } else {
        add(middle, 1.0f);
    }
    add({middle.To, 1.0f, middle.PictureTo, 1.0f}, 1.0f);
    return spans;
}

// The rainbow replaces the material's own shine colour as soon as ShineLerp is above 0. Its
// channels run a third of a cycle apart: at timer 0 and a ShineLerp of 1, red is at its peak of
// 0.5 while green and blue are at 0.125.
Color ShineColorOf(const Material& material) {
    if (material.ShineLerp <= 0.0f) {
        return material.ShineColor;
    }
    const auto channel = [&](float phase) {
        const float wave = std::cos((material.Timer / kRainbowCycleSeconds + phase) * kTurn);
        return (wave + 1.0f) / 2.0f * kRainbowStrength * material.ShineLerp;
    };
    return {channel(0.0f), channel(1.0f / 3.0f), channel(2.0f / 3.0f), 1.0f};
}

// Gives the distance from the band's middle in half widths, so the band covers -1 to 1. The middle
// travels from -0.14 to 1.14, which puts the band just outside the area at both ends of its way.
float ShineDistanceOf(const Material& material, Vec2 inArea) {
    const float progress = material.ShineLerp > 0.0f ? std::fmod(material.Timer / kRainbowSweepSeconds, 1.0f)
                                                     : 1.0f - material.ShineLocation;
    const float middle = std::lerp(-kShineHalfWidth, 1.0f + kShineHalfWidth, progress);
    return (std::lerp(inArea.x, 1.0f - inArea.y, kShineSlant) - middle) / kShineHalfWidth;
}

}  // namespace

// Without a material the shared plain one stands in, so the other methods need no null check. A
// simple picture stretches to the area, so its unit may differ by axis; in the other modes the
// unit follows the style's pixel size.
SpritePainter::SpritePainter(DrawList& list, const Sprite& sprite, const Rect& area, const SpriteStyle& style)
    : _list(list),
      _sprite(sprite),
      _area(area),
      _style(style),
      _material(style.Material ? *style.Material : kPlainMaterial),
      _worldUnit(style.Mode == ESpriteMode::Simple ? area.Size() / sprite.Size()
                                                   : Vec2(style.UnitsPerPixel * kPixelsPerUnit)) {}

void SpritePainter::Paint() const {
    // The common case is one quad that shows everything, which needs no spans and no vectors.
    if (_style.Mode == ESpriteMode::Simple && _style.Crop == SpriteStyle().Crop) {
        const DrawList::Quad whole = DrawList::CornersOf(_style.Crop);
        PaintPieces(std::array{Piece{whole, whole}});
    } else {
        PaintPieces(Pieces());
    }
}

// The points are fractions of the area and show the same fractions of the picture, whatever the
// mode and crop. Each triangle joins the first point to two neighbours and repeats its last corner
// to pass as a quad, so five points give three triangles and fewer than three give none.
void SpritePainter::PaintFan(std::span<const Vec2> fan) const {
    std::vector<Piece> pieces;
    for (std::size_t index = 2; index < fan.size(); ++index) {
        const DrawList::Quad triangle{fan[0], fan[index - 1], fan[index], fan[index]};
        pieces.push_back({triangle, triangle});
    }
    PaintPieces(pieces);
}

std::vector<SpritePainter::Piece> SpritePainter::Pieces() const {
    if (_area.Width() <= 0.0f || _area.Height() <= 0.0f) {
        return {};
    }
    const SpriteBorder& border = _sprite.Border();
    Vec2 areaPerPixel = _style.UnitsPerPixel / _area.Size();
    // Rims that do not fit shrink alike in both directions, which keeps round corners round.
    const Vec2 rims = Vec2(border.Left + border.Right, border.Bottom + border.Top) * areaPerPixel;
    // Rims that want 1.25 of the width and 0.5 of the height end up with 1.0 and 0.4. Tiles shrink
    // by the same factor.
    areaPerPixel /= std::max({1.0f, rims.x, rims.y});

    const Vec2 size = _sprite.PixelSize();
    const Rect& crop = _style.Crop;
    const std::vector<Span> columns =
        SpansOf({size.x, border.Left, border.Right, areaPerPixel.x, crop.Min.x, crop.Max.x}, _style.Mode);
    const std::vector<Span> rows =
        SpansOf({size.y, border.Bottom, border.Top, areaPerPixel.y, crop.Min.y, crop.Max.y}, _style.Mode);
    std::vector<Piece> pieces;
    pieces.reserve(rows.size() * columns.size());
    // Columns and rows are independent, so their product covers the area: at most nine pieces when
    // sliced.
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            pieces.push_back({{{{x.From, y.From}, {x.To, y.From}, {x.To, y.To}, {x.From, y.To}}},
                              {{{x.PictureFrom, y.PictureFrom},
                                {x.PictureTo, y.PictureFrom},
                                {x.PictureTo, y.PictureTo},
                                {x.PictureFrom, y.PictureTo}}}});
        }
    }
    return pieces;
}

void SpritePainter::PaintPieces(std::span<const Piece> pieces) const {
    // The outline goes first so that the picture lies over it.
    if (_material.OutlineAlpha > 0.0f && _material.OutlineWidth > 0.0f) {
        PaintOutline(pieces);
    }
    const DrawList::Paint paint = MainPaint();
    for (const Piece& piece : pieces) {
        Emit(piece, {}, paint);
    }
}

/// Silhouettes shifted all round cost what sampling all round would, but need no program and no batch of their own.
void SpritePainter::PaintOutline(std::span<const Piece> pieces) const {
    const Color& color = _material.OutlineColor;
    // It fades before the picture does, because it would show through.
    const float wanted = std::min(_material.OutlineAlpha * color.A * Opacity() * Opacity(), 1.0f);
    // Each copy gets the alpha that adds up to the wanted one where four overlap: for 0.9375 that
    // is 0.5, since 0.5 to the fourth leaves 0.0625 uncovered.
    const float alpha = 1.0f - std::pow(1.0f - wanted, 1.0f / kOutlineOverlap);
    // A black tint removes the picture's own colours, and the overlay puts the outline's in their
    // place.
    const DrawList::Paint paint{.Tint = PackedColor::From(0.0f, 0.0f, 0.0f, alpha),
                                .Overlay = PackedColor::Premultiplied(color.WithAlpha(alpha))};
    const float width = _material.OutlineWidth * std::min(_worldUnit.x, _worldUnit.y);
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
        const float angle = kTurn * static_cast<float>(copy) / kOutlineCopies;
        for (const Piece& piece : pieces) {
            // The shift is added after the material's bending, so scale and squash leave the
            // outline's width alone.
            Emit(piece, Vec2(std::cos(angle), std::sin(angle)) * width, paint);
        }
    }
}

void SpritePainter::Emit(const Piece& piece, Vec2 shift, const DrawList::Paint& paint) const {
    DrawList::Quad corners;
    std::ranges::transform(piece.InArea, corners.begin(), [&](Vec2 corner) { return ToLocal(corner) + shift; });
    // Has to come before Picture(), which may load the texture. Once a region is held there is
    // nothing left to save, and the check is skipped.
    if (!_picture && !_list.WouldShow(corners, paint)) {
        return;
    }
    const TextureRegion& picture = Picture();
    const bool shines = paint.Gloss != PackedColor{};
    DrawList::Quad uvs;
    std::array<float, 4> shineDistances{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        uvs[corner] = picture.ToUv(piece.InPicture[corner]);
        // Measured in the area and not in the picture, so that one band crosses all slices and
        // tiles without a break.
        shineDistances[corner] = shines ? ShineDistanceOf(_material, piece.InArea[corner]) : 0.0f;
    }
    _list.Emit(*picture.Page, corners, uvs, paint, shineDistances);
}

// Asks for the resolution that the more stretched axis needs. The absolute value lets a negative
// scale count by its size.
const TextureRegion& SpritePainter::Picture() const {
    if (!_picture) {
        const Vec2 unit = glm::abs(_worldUnit * _material.Scale);
        _picture = _sprite.RegionFor(_list.PixelScale() * std::max(unit.x, unit.y) / kPixelsPerUnit);
    }
    return *_picture;
}

// Shares the colour out between hit flash, target colour and the picture's own, in that order. A
// flash of 0.5 and a ColorLerp of 0.5 give 0.5, 0.25 and 0.25.
DrawList::Paint SpritePainter::MainPaint() const {
    const float flash = std::clamp(_material.HitFlashBlend, 0.0f, 1.0f);
    const float target = std::clamp(_material.ColorLerp, 0.0f, 1.0f) * (1.0f - flash);
    const float opacity = Opacity();
    const float own = (1.0f - flash - target) * opacity;
    const auto tint = [&](float Color::* channel) { return _style.Tint.*channel * _material.Tint.*channel * own; };
    const auto overlay = [&](float Color::* channel) {
        return (_material.TargetColor.*channel * target + _material.HitFlashColor.*channel * flash) * opacity;
    };
    const Color shine = ShineColorOf(_material);
    // The colours are already multiplied by the opacity, so an alpha of 0 adds them without
    // covering what lies behind.
    return {PackedColor::From(tint(&Color::R), tint(&Color::G), tint(&Color::B), _material.Additive ? 0.0f : opacity),
            PackedColor::From(overlay(&Color::R), overlay(&Color::G), overlay(&Color::B), 0.0f),
            PackedColor::From(shine.R, shine.G, shine.B, _material.ColorRampBlend)};
}

Vec2 SpritePainter::ToLocal(Vec2 inArea) const {
    const Material& bend = _material;
    const Vec2 pivot = _sprite.Pivot();
    const float y = (inArea.y - pivot.y) * _area.Height() * bend.Scale * bend.ScaleY * (1.0f - bend.Squash);
    const float x = (inArea.x - pivot.x) * _area.Width() * bend.Scale * bend.ScaleX * (1.0f + bend.Squash);
    return {_area.Min.x + pivot.x * _area.Width() + x + y * bend.ShearX + bend.OffsetX * _worldUnit.x,
            _area.Min.y + pivot.y * _area.Height() + y + bend.OffsetY * _worldUnit.y};
}

float SpritePainter::Opacity() const {
    return std::clamp(_style.Tint.A * _material.Tint.A * _material.AlphaMultiply, 0.0f, 1.0f);
}

}  // namespace Engine
