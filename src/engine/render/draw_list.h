#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/painting/draw_data.h"

namespace Engine {

class Sprite;
struct Material;

enum class ESpriteMode {
    Simple,  ///< Stretched.
    Sliced,  ///< The border keeps its size and the middle stretches.
    Tiled,   ///< The border keeps its size and the middle repeats, from the lower left.
};

struct SpriteStyle {
    Color Tint = kWhite;
    ESpriteMode Mode = ESpriteMode::Simple;
    const Engine::Material* Material = nullptr;
    /// Local units for one pixel of a border or a tile: 1 in the interface, `1 / kPixelsPerUnit` in the world.
    float UnitsPerPixel = 1.0f;
    /// The part of the rectangle that shows, in fractions of it; for bars that fill.
    Rect Crop{Vec2(0.0f), Vec2(1.0f)};
};

/// Collects one frame's shapes, back to front, into as few batches as their textures, clips and masks allow.
/// All positions are local, with y up.
class DrawList {
public:
    /// Corners in order round the quad; for a rectangle, counter-clockwise from the lower left.
    using Quad = std::array<Vec2, 4>;

    static Quad CornersOf(const Rect& area);
    static Rect BoundsOf(const Quad& corners);
    static Quad Transformed(const Affine& transform, const Quad& corners);

    /// From local units to the space of the drawable.
    void SetTransform(const Affine& localToSpace);
    /// Screen pixels covered by one local unit.
    float PixelScale() const;

    /// Until the matching `PopClip`, nothing shows outside the screen rectangle round `area`, nor outside outer clips.
    void PushClip(const Rect& area);
    void PopClip();

    void AddSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style = {});
    /// Part of a stretched picture, for radial fills: a fan of triangles about the first point. The points are
    /// fractions of `area`.
    void AddSpritePolygon(const Sprite& sprite, const Rect& area, std::span<const Vec2> fan,
                          const SpriteStyle& style = {});
    void AddRect(const Rect& area, const Color& color);
    void AddQuad(const Quad& corners, const Color& color);
    void AddQuad(const Texture& texture, const Quad& corners, const Quad& uvs, const Color& color);

    /// How the shapes that follow, to the end of this drawable, take part in sprite masking.
    void SetMasking(EMasking masking);

    // For the renderer.
    void Clear();
    /// Starts the picture of one camera, or the overlay. A background without alpha leaves what was drawn before.
    void BeginPass(const Rect& viewport, const Color& background);
    /// For the rest of the pass, everything shows only inside the masks drawn so far.
    void ConfineToMasks() { _isConfined = true; }
    void BeginDrawable(const Affine& spaceToScreen);
    const DrawData& Data() const { return _data; }
    /// For a list that only gathers pictures: everything counts as shown, even if clear or clipped away.
    void ShowEverything() { _showsEverything = true; }

private:
    friend class SpritePainter;

    /// What the corners of a quad have in common; see `Vertex`.
    struct Paint {
        PackedColor Tint{};
        PackedColor Overlay{};
        PackedColor Gloss{};
    };

    bool WouldShow(const Quad& corners, const Paint& paint) const;
    /// In screen pixels, of the rectangle round the corners; 0 for a paint that leaves no trace.
    float VisibleArea(const Quad& onScreen, const Paint& paint) const;
    void Emit(const Texture& texture, const Quad& corners, const Quad& uvs, const Paint& paint,
              const std::array<float, 4>& shineDistances = {});
    Batch& BatchFor(int textureIndex, bool needsEffects, float screenArea);
    int IndexOf(const Texture& texture);

    DrawData _data;
    Affine _spaceToScreen;
    Affine _localToScreen;
    std::vector<Rect> _clips;
    EMasking _masking = EMasking::None;
    bool _isConfined = false;
    bool _showsEverything = false;
};

}  // namespace Engine
