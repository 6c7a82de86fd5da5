#include "bake/outline_tracer.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

namespace Bake {
namespace {

constexpr int kSolidAlpha = 128;
/// Islands below this share of the largest are sparkles, which should not collide.
constexpr float kSpeckShare = 0.08f;
/// Every corner costs the physics, so the outline is coarsened until it has no more than this.
constexpr std::size_t kCornerBudget = 16;
/// How far an outline may stray from the picture, in pixels of the reference screen; tried in this order.
constexpr std::array kTolerances{1.0f, 1.4f, 1.8f, 2.3f, 3.0f, 4.0f};

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Walks the edges between solid and clear pixels, with y pointing up.
class ContourWalker {
public:
    explicit ContourWalker(const Engine::Bitmap& picture)
        : _picture(picture), _walked(static_cast<std::size_t>(picture.Width()) * picture.Height()) {}

    /// Islands come out counter-clockwise and holes clockwise.
    std::vector<Polygon> AllContours() {
        std::vector<Polygon> contours;
        for (int y = 0; y < _picture.Height(); ++y) {
            for (int x = 0; x < _picture.Width(); ++x) {
                if (IsSolid(x, y) && !IsSolid(x, y - 1) && _walked[Index(x, y)] == 0) {
                    contours.push_back(Walk({x, y}));
                }
            }
        }
        return contours;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _picture.Width() + x; }

    bool IsSolid(int x, int y) const {
        return x >= 0 && y >= 0 && x < _picture.Width() && y < _picture.Height() &&
               _picture.At(x, _picture.Height() - 1 - y)[3] >= kSolidAlpha;
    }

    /// The pixel that touches `corner` in the diagonal direction `toward`.
    bool IsSolidToward(glm::ivec2 corner, glm::ivec2 toward) const {
        return IsSolid(corner.x + std::min(toward.x, 0), corner.y + std::min(toward.y, 0));
    }

    /// Keeps the solid side on the left, starting along the bottom edge of the pixel at `start`.
    Polygon Walk(glm::ivec2 start) {
        const glm::ivec2 east{1, 0};
        Polygon contour;
        glm::ivec2 corner = start;
        glm::ivec2 heading = east;
        do {
            if (heading == east) {
                _walked[Index(corner.x, corner.y)] = 1;
            }
            corner += heading;
            const glm::ivec2 left{-heading.y, heading.x};
            const bool turnsLeft = !IsSolidToward(corner, heading + left);
            if (turnsLeft || IsSolidToward(corner, heading - left)) {
                heading = turnsLeft ? left : -left;
                contour.emplace_back(corner);
            }
        } while (corner != start || heading != east);
        return contour;
    }

    const Engine::Bitmap& _picture;
    std::vector<char> _walked;  ///< Per pixel: its bottom edge is part of a contour already.
};

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 span = to - from;
    const float lengthSquared = glm::dot(span, span);
    const float along = lengthSquared > 0.0f ? glm::dot(point - from, span) / lengthSquared : 0.0f;
    return glm::distance(point, from + span * std::clamp(along, 0.0f, 1.0f));
}

/// Appends the corners worth keeping after `first`, up to and including `last`. Indices wrap around.
void KeepCorners(const Polygon& contour, std::size_t first, std::size_t last, float tolerance, Polygon& kept) {
    const auto at = [&](std::size_t index) { return contour[index % contour.size()]; };
    std::size_t farthest = first;
    float largest = tolerance;
    for (std::size_t index = first + 1; index < last; ++index) {
        const float distance = DistanceToSegment(at(index), at(first), at(last));
        if (distance > largest) {
            largest = distance;
            farthest = index;
        }
    }
    if (farthest == first) {
        kept.push_back(at(last));
        return;
    }
    KeepCorners(contour, first, farthest, tolerance, kept);
    KeepCorners(contour, farthest, last, tolerance, kept);
}

bool CrossesItself(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    const auto straddles = [](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
        return Cross(b - a, c - a) * Cross(b - a, d - a) < 0.0f;
    };
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            const glm::vec2 afterI = polygon[(i + 1) % count];
            const glm::vec2 afterJ = polygon[(j + 1) % count];
            if (polygon[i] == polygon[j] || (straddles(polygon[i], afterI, polygon[j], afterJ) &&
                                             straddles(polygon[j], afterJ, polygon[i], afterI))) {
                return true;
            }
        }
    }
    return false;
}

/// Empty if no tolerance gives a usable polygon.
Polygon Simplify(const Polygon& contour) {
    // The first corner is always kept, so start from one that deserves it.
    const auto tip = std::ranges::max_element(contour, {}, [&](glm::vec2 p) { return glm::distance(p, contour[0]); });
    const auto first = static_cast<std::size_t>(tip - contour.begin());
    Polygon best;
    for (const float tolerance : kTolerances) {
        Polygon kept;
        KeepCorners(contour, first, first + contour.size(), tolerance, kept);
        if (SignedArea(kept) > 0.0f && !CrossesItself(kept)) {
            best = std::move(kept);
            if (best.size() <= kCornerBudget) {
                break;
            }
        }
    }
    return best;
}

bool Contains(const Polygon& polygon, glm::vec2 point) {
    bool isInside = false;
    glm::vec2 from = polygon.back();
    for (const glm::vec2& to : polygon) {
        if ((from.y > point.y) != (to.y > point.y) && (Cross(to - from, point - from) > 0.0f) == (to.y > from.y)) {
            isInside = !isInside;
        }
        from = to;
    }
    return isInside;
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float twice = 0.0f;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        twice += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return twice / 2.0f;
}

std::vector<Polygon> TraceOutlines(const Engine::Bitmap& picture, glm::vec2 size) {
    std::vector<Polygon> contours = ContourWalker(picture).AllContours();
    const glm::vec2 scale = size / glm::vec2(picture.Width(), picture.Height());
    for (Polygon& contour : contours) {
        for (glm::vec2& point : contour) {
            point *= scale;
        }
    }
    std::ranges::sort(contours, std::greater{}, SignedArea);

    std::vector<Polygon> outlines;
    for (const Polygon& contour : contours) {
        if (SignedArea(contour) < SignedArea(contours.front()) * kSpeckShare) {
            break;
        }
        if (std::ranges::any_of(outlines, [&](const Polygon& larger) { return Contains(larger, contour.front()); })) {
            continue;
        }
        if (Polygon outline = Simplify(contour); !outline.empty()) {
            outlines.push_back(std::move(outline));
        }
    }
    return outlines;
}

}  // namespace Bake
