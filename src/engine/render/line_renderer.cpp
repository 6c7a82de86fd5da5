/*
 * Draws a line as quads, either a solid band or a row of pictures. `Draw` first turns the points
 * into a `Path`, which drops repeats and measures the distance along them. With a sprite,
 * `DrawLinks` lays pictures at equal steps of that distance; otherwise `DrawBand` draws one piece
 * between each two neighbouring points, joined at mitred corners. Both fade the colour by the
 * share of the length that lies before a piece.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/atlas/scratch_atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr float kShortestSegment = 0.0001f;
/// Keeps the corner of a sharp bend from shooting out to more than twice the width.
constexpr float kLeastMiterCosine = 0.5f;
constexpr int kMaxLinks = 1000;

/// The points of a line, without repeats, and how far along it each lies.
class Path {
public:
    explicit Path(const std::vector<Vec2>& points) {
        for (const Vec2& point : points) {
            const float step = _points.empty() ? 0.0f : glm::distance(_points.back(), point);
            if (_points.empty() || step > kShortestSegment) {
                _distances.push_back(Length() + step);
                _points.push_back(point);
            }
        }
    }

    std::size_t Count() const { return _points.size(); }
    float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }
    float DistanceTo(std::size_t index) const { return _distances[index]; }

    Vec2 PointAt(float distance) const {
        // Leaving out the first and last entries keeps `index` between 1 and the last point, so
        // the path needs two points. With distances 0, 2 and 5, a distance of 3 gives index 2, a
        // third of the way from 2 to 5.
        const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
        const auto index = static_cast<std::size_t>(next - _distances.begin());
        return Lerp(_points[index - 1], _points[index], InverseLerp(*(next - 1), *next, distance));
    }

    /// The piece of a band that ends at that point. Its edges are distances to the left of the path.
    DrawList::Quad Band(std::size_t index, float firstEdge, float secondEdge) const {
        const auto beside = [this](std::size_t point, float edge) { return _points[point] + Miter(point) * edge; };
        return {beside(index - 1, firstEdge), beside(index, firstEdge), beside(index, secondEdge),
                beside(index - 1, secondEdge)};
    }

private:
    // A segment goes by the index of its end point. Clamping gives the first point the segment
    // after it and the last point the one before.
    Vec2 LeftOfSegment(std::size_t end) const {
        end = Clamp<std::size_t>(end, 1, Count() - 1);
        const Vec2 direction = Normalized(_points[end] - _points[end - 1]);
        return {-direction.y, direction.x};
    }

    Vec2 Miter(std::size_t index) const {
        const Vec2 halfway = Normalized(LeftOfSegment(index) + LeftOfSegment(index + 1));
        // Dividing by the cosine keeps the width even around a bend: at a right angle it is 0.71,
        // so the corner reaches 1.41 times as far. At the path's ends both segments are the same
        // and the factor is 1.
        return halfway / std::max(glm::dot(halfway, LeftOfSegment(index)), kLeastMiterCosine);
    }

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

Color Faded(const LineRenderer& line, const Color& color, float share) {
    return color.WithAlpha(color.A * Lerp(1.0f, line.EndAlpha, share));
}

void DrawBand(DrawList& list, const LineRenderer& line, const Path& path, float width, const Color& color) {
    // Both edges fade over one pixel, or a slanted line would show steps.
    const ScratchAtlas::Region fringe = ScratchAtlas::Shared().Fringe();
    const float pixel = 1.0f / list.PixelScale();
    const float solid = std::max(width - pixel, 0.0f) / 2.0f;
    for (std::size_t index = 1; index < path.Count(); ++index) {
        const Color faded = Faded(line, color, path.DistanceTo(index - 1) / path.Length());
        list.AddQuad(path.Band(index, -solid, solid), faded);
        // Both fringes name their inner edge first, so the same Uvs fade outward on either side.
        list.AddQuad(*fringe.Page, path.Band(index, solid, solid + pixel), fringe.Uvs, faded);
        list.AddQuad(*fringe.Page, path.Band(index, -solid, -solid - pixel), fringe.Uvs, faded);
    }
}

void DrawLinks(DrawList& list, const LineRenderer& line, const Path& path, const Sprite& link) {
    const float linkLength = line.Width * link.Size().x / link.Size().y;
    const int count = std::min(CeilToInt(path.Length() / linkLength), kMaxLinks);
    const TextureRegion picture = link.RegionFor(list.PixelScale() * line.Width / link.PixelSize().y);
    for (int index = 0; index < count; ++index) {
        const float start = static_cast<float>(index) * linkLength;
        const Vec2 from = path.PointAt(start);
        const Vec2 to = path.PointAt(start + linkLength);
        const Vec2 left = Normalized({from.y - to.y, to.x - from.x}) * line.Width / 2.0f;
        // A length of 2.5 with links 1 long takes 3 links, the last showing (2.5 - 2) / 1, or
        // half, of its picture.
        const float shown = std::min((path.Length() - start) / linkLength, 1.0f);
        list.AddQuad(*picture.Page, {from - left, to - left, to + left, from + left},
                     {picture.ToUv({0, 0}), picture.ToUv({shown, 0}), picture.ToUv({shown, 1}), picture.ToUv({0, 1})},
                     Faded(line, line.Color, start / path.Length()));
    }
}

}  // namespace

FIELDS(LineRenderer) {
    FIELD(Points);
    FIELD(UseWorldSpace);
    FIELD(Width);
    FIELD(Color);
    FIELD(EndAlpha);
    FIELD(Sprite);
    FIELD(OutlineWidth);
    FIELD(OutlineColor);
}

void LineRenderer::Draw(DrawList& list) const {
    const Path path(Points);
    if (path.Count() < 2 || Width <= 0.0f) {
        return;
    }
    // Replaces the object's transform that `Paint` has set, as the points are in the world
    // already.
    if (UseWorldSpace) {
        list.SetTransform({});
    }
    if (Sprite) {
        DrawLinks(list, *this, path, *Sprite);
        return;
    }
    if (OutlineWidth > 0.0f) {
        // Goes first so as to lie beneath the band, and takes on the line's alpha so that both
        // fade together.
        DrawBand(list, *this, path, Width + 2.0f * OutlineWidth, OutlineColor.WithAlpha(OutlineColor.A * Color.A));
    }
    DrawBand(list, *this, path, Width, Color);
}

}  // namespace Engine
