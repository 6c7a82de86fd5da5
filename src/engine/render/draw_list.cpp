/*
 * Turns shapes into vertices in screen pixels and gathers them into batches for the graphics
 * device. Quads end in Emit, which transforms the corners, drops what can't show and finds a batch
 * to join. BeginPass must come first, then BeginDrawable for each drawable, which resets the
 * transform, clips and masking. SetTransform, PushClip and SetMasking then affect only the shapes
 * added after them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/atlas/scratch_atlas.h"
#include "engine/render/painting/sprite_painter.h"

namespace Engine {
namespace {

/// Screen pixels. Up to this area, shading a plain quad with the dearer program costs less than a new batch.
constexpr float kSmallQuadArea = 192.0f * 192.0f;

// Areas that don't meet give an empty rectangle, not a negative one: 0 to 10 and 20 to 30 give 20
// to 20. Two negative sides would otherwise multiply to a positive visible area.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 from = glm::max(a.Min, b.Min);
    return {from, glm::max(from, glm::min(a.Max, b.Max))};
}

// A batch is drawn with one texture array bound, and its vertices pick the layer. Different
// textures can therefore share a batch only if both have the size of an atlas page.
bool CanShareBatch(const Texture& a, const Texture& b) {
    return &a == &b || (a.Size() == glm::ivec2(kAtlasPageSize) && b.Size() == a.Size());
}

}  // namespace

DrawList::Quad DrawList::CornersOf(const Rect& area) {
    return {area.Min, Vec2(area.Max.x, area.Min.y), area.Max, Vec2(area.Min.x, area.Max.y)};
}

Rect DrawList::BoundsOf(const Quad& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {{left, bottom}, {right, top}};
}

DrawList::Quad DrawList::Transformed(const Affine& transform, const Quad& corners) {
    return {transform.Point(corners[0]), transform.Point(corners[1]), transform.Point(corners[2]),
            transform.Point(corners[3])};
}

void DrawList::SetTransform(const Affine& localToSpace) {
    _localToScreen = _spaceToScreen * localToSpace;
}

float DrawList::PixelScale() const {
    // Under uneven scaling the longer axis counts: lengths of 2 and 3 give 3.
    return std::max(glm::length(_localToScreen.AxisX), glm::length(_localToScreen.AxisY));
}

void DrawList::PushClip(const Rect& area) {
    // Clips are upright screen rectangles, so a turned area clips to its bounds. Each entry
    // already includes the outer ones, so only the last needs testing.
    _clips.push_back(Intersection(_clips.back(), BoundsOf(Transformed(_localToScreen, CornersOf(area)))));
}

void DrawList::PopClip() {
    // The first entry is the pass's viewport and must stay, since the other methods read the last
    // clip without checking.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style) {
    SpritePainter(*this, sprite, area, style).Paint();
}

void DrawList::AddSpritePolygon(const Sprite& sprite, const Rect& area, std::span<const Vec2> fan,
                                const SpriteStyle& style) {
    SpritePainter(*this, sprite, area, style).PaintFan(fan);
}

void DrawList::AddRect(const Rect& area, const Color& color) {
    AddQuad(CornersOf(area), color);
}

void DrawList::AddQuad(const Quad& corners, const Color& color) {
    // Plain shapes use a white spot of an atlas page, so they can share batches with sprites on
    // such pages.
    const ScratchAtlas::Region& white = ScratchAtlas::Shared().White();
    AddQuad(*white.Page, corners, white.Uvs, color);
}

void DrawList::AddQuad(const Texture& texture, const Quad& corners, const Quad& uvs, const Color& color) {
    Emit(texture, corners, uvs, {.Tint = PackedColor::Premultiplied(color)});
}

void DrawList::Clear() {
    _data.Textures.clear();
    _data.Vertices.clear();
    _data.Passes.clear();
    ScratchAtlas::Shared().Trim();
}

void DrawList::BeginPass(const Rect& viewport, const Color& background) {
    _data.Passes.push_back({.Viewport = viewport, .Background = background, .HasMasks = false, .Batches = {}});
    // Must be reset before BeginDrawable, which chooses the masking from it.
    _isConfined = false;
    BeginDrawable({});
}

void DrawList::BeginDrawable(const Affine& spaceToScreen) {
    _spaceToScreen = spaceToScreen;
    _localToScreen = spaceToScreen;
    // Also drops clips that the previous drawable left open.
    _clips.assign(1, _data.Passes.back().Viewport);
    _masking = _isConfined ? EMasking::VisibleInside : EMasking::None;
}

void DrawList::SetMasking(EMasking masking) {
    if (_isConfined) {
        return;
    }
    // Masks come first in a pass, so by now it is known whether there are any to test against.
    bool& hasMasks = _data.Passes.back().HasMasks;
    // VisibleInside counts even without masks, because the test must then hide the shape entirely.
    // Shapes that show outside masks need no test while there are none, so they fall back to None
    // and can join unmasked batches.
    hasMasks = hasMasks || masking == EMasking::DrawsMask || masking == EMasking::VisibleInside;
    _masking = hasMasks ? masking : EMasking::None;
}

float DrawList::VisibleArea(const Quad& onScreen, const Paint& paint) const {
    if (_showsEverything) {
        // Any positive area counts as shown; the clip and the paint are not consulted.
        return 1.0f;
    }
    if (paint.Tint == PackedColor{} && paint.Overlay == PackedColor{}) {
        return 0.0f;
    }
    const Rect visible = Intersection(BoundsOf(onScreen), _clips.back());
    return visible.Width() * visible.Height();
}

bool DrawList::WouldShow(const Quad& corners, const Paint& paint) const {
    return VisibleArea(Transformed(_localToScreen, corners), paint) > 0.0f;
}

void DrawList::Emit(const Texture& texture, const Quad& corners, const Quad& uvs, const Paint& paint,
                    const std::array<float, 4>& shineDistances) {
    const Quad onScreen = Transformed(_localToScreen, corners);
    if (const float area = VisibleArea(onScreen, paint); area > 0.0f) {
        const int textureIndex = IndexOf(texture);
        // The batch must be found before the vertices are added, as a new one takes its first quad
        // from the current vertex count.
        ++BatchFor(textureIndex, paint.Gloss != PackedColor{}, area).QuadCount;
        for (std::size_t corner = 0; corner < onScreen.size(); ++corner) {
            _data.Vertices.push_back({onScreen[corner], uvs[corner], static_cast<float>(textureIndex), paint.Tint,
                                      paint.Overlay, paint.Gloss, shineDistances[corner]});
        }
    }
}

// Only the last batch can be joined, since adding to an earlier one would break the back-to-front
// order. A quad with effects never joins a plain batch, but a small plain quad may join one with
// effects: 100 by 100 pixels fit under the limit of 36864, 200 by 200 do not.
Batch& DrawList::BatchFor(int textureIndex, bool needsEffects, float screenArea) {
    std::vector<Batch>& batches = _data.Passes.back().Batches;
    if (!batches.empty()) {
        Batch& last = batches.back();
        const bool suitsProgram = last.HasEffects == needsEffects || (last.HasEffects && screenArea <= kSmallQuadArea);
        if (suitsProgram && last.Masking == _masking && last.Clip == _clips.back() &&
            CanShareBatch(*_data.Textures[last.TextureIndex], *_data.Textures[textureIndex])) {
            return last;
        }
    }
    return batches.emplace_back(Batch{.FirstQuad = static_cast<int>(_data.Vertices.size() / Quad().size()),
                                      .QuadCount = 0,
                                      .TextureIndex = textureIndex,
                                      .Clip = _clips.back(),
                                      .Masking = _masking,
                                      .HasEffects = needsEffects});
}

// The list stores pointers, so the textures must live until the frame is drawn. Vertices and
// batches refer to them by this index.
int DrawList::IndexOf(const Texture& texture) {
    const auto index = static_cast<std::size_t>(std::ranges::find(_data.Textures, &texture) - _data.Textures.begin());
    if (index == _data.Textures.size()) {
        _data.Textures.push_back(&texture);
    }
    return static_cast<int>(index);
}

}  // namespace Engine
