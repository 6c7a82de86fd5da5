/*
 * Cuts an outline into convex polygons with few enough corners for the solver.
 * SplitIntoConvexPieces cleans the outline, makes it counter-clockwise, cuts it into triangles and
 * merges neighbours while their union stays convex. SolidHull then tidies the pieces and turns
 * slivers into empty polygons, which are erased. The winding has to be settled before the cutting,
 * because IsEar and IsConvex both take a left turn for an outward corner.
 */
#include "engine/physics/convex_split.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

// Both stay well clear of the distance at which the solver welds corners and aborts on what is left.
constexpr float kMinEdge = 0.008f;
constexpr float kMinThickness = 0.004f;
// A bound on the result of Turn, so it is an area and not an angle: short edges reach it at a
// sharper bend than long ones.
constexpr float kStraightTurn = 1e-6f;

/// Twice the area of the triangle; positive for a left turn at `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 Before(const Polygon& polygon, std::size_t corner) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping at corner 0.
    return polygon[(corner + polygon.size() - 1) % polygon.size()];
}

Vec2 After(const Polygon& polygon, std::size_t corner) {
    return polygon[(corner + 1) % polygon.size()];
}

float TurnAt(const Polygon& polygon, std::size_t corner) {
    return Turn(Before(polygon, corner), polygon[corner], After(polygon, corner));
}

float Perimeter(const Polygon& polygon) {
    float length = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        length += glm::distance(polygon[i], After(polygon, i));
    }
    return length;
}

void RemoveCorner(Polygon& polygon, std::size_t corner) {
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(corner));
}

void RemoveNeedlessCorners(Polygon& polygon) {
    for (std::size_t i = 0; polygon.size() >= 3 && i < polygon.size();) {
        // A removal gives both neighbours a new edge and a new turn, so the scan starts again from
        // 0. It stops below three corners, and callers must cope with such a remnant.
        if (glm::distance(polygon[i], After(polygon, i)) < kMinEdge || std::abs(TurnAt(polygon, i)) < kStraightTurn) {
            RemoveCorner(polygon, i);
            i = 0;
        } else {
            ++i;
        }
    }
}

bool CrossesItself(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Starting at i + 2 skips the next edge, which shares a corner. The last edge also meets
        // edge 0, but there d equals a, so the first product is 0 and doesn't count as a crossing.
        for (std::size_t j = i + 2; j < polygon.size(); ++j) {
            const Vec2 a = polygon[i];
            const Vec2 b = After(polygon, i);
            const Vec2 c = polygon[j];
            const Vec2 d = After(polygon, j);
            if (Turn(a, b, c) * Turn(a, b, d) < 0.0f && Turn(c, d, a) * Turn(c, d, b) < 0.0f) {
                return true;
            }
        }
    }
    return false;
}

bool IsEar(const Polygon& polygon, std::size_t corner) {
    const Vec2 a = Before(polygon, corner);
    const Vec2 b = polygon[corner];
    const Vec2 c = After(polygon, corner);
    // Points are compared by value, so a repeat of one of the three corners doesn't block the ear.
    // Another corner that lies exactly on the triangle's border does.
    return Turn(a, b, c) > 0.0f && std::ranges::none_of(polygon, [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0.0f && Turn(b, c, p) >= 0.0f &&
                      Turn(c, a, p) >= 0.0f;
           });
}

/// Short cuts first: they follow the shape's own necks, and so leave few pieces after merging.
std::optional<std::size_t> EarWithShortestCut(const Polygon& polygon) {
    std::optional<std::size_t> best;
    float shortest = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const float cut = glm::distance(Before(polygon, i), After(polygon, i));
        // The length is compared first because IsEar walks the whole polygon.
        if ((!best || cut < shortest) && IsEar(polygon, i)) {
            best = i;
            shortest = cut;
        }
    }
    return best;
}

std::vector<Polygon> Triangulate(Polygon polygon) {
    std::vector<Polygon> triangles;
    while (polygon.size() >= 3) {
        const std::optional<std::size_t> ear = EarWithShortestCut(polygon);
        // Without an ear the rest is dropped and the triangles found so far are kept. Otherwise n
        // corners give n - 2 triangles.
        if (!ear) {
            break;
        }
        triangles.push_back({Before(polygon, *ear), polygon[*ear], After(polygon, *ear)});
        RemoveCorner(polygon, *ear);
    }
    return triangles;
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (TurnAt(polygon, i) < -kStraightTurn) {
            return false;
        }
    }
    return true;
}

/// The union of two pieces that share an edge, when that is a valid piece itself.
std::optional<Polygon> Merged(const Polygon& a, const Polygon& b) {
    // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 corners.
    if (a.size() + b.size() - 2 > kMaxPieceCorners) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Two counter-clockwise pieces run along their shared edge in opposite directions.
            // Exact comparison works because the triangles copy their corners from the same
            // polygon.
            if (a[i] != After(b, j) || After(a, i) != b[j]) {
                continue;
            }
            Polygon merged;
            // This loop leaves out a[i] and the next leaves out b[j]. Each of these two corners is
            // supplied by the other piece, so neither appears twice.
            for (std::size_t k = 1; k < a.size(); ++k) {
                merged.push_back(a[(i + k) % a.size()]);
            }
            for (std::size_t k = 1; k < b.size(); ++k) {
                merged.push_back(b[(j + k) % b.size()]);
            }
            return IsConvex(merged) ? std::optional(merged) : std::nullopt;
        }
    }
    return std::nullopt;
}

void MergeNeighbours(std::vector<Polygon>& pieces) {
    // The last triangles are the large inner ones; growing those first absorbs the thin ones of the rim.
    std::ranges::reverse(pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (std::optional<Polygon> merged = Merged(pieces[i], pieces[j])) {
                pieces[i] = std::move(*merged);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                // With the increment, the search resumes at i + 1. The grown piece may now share
                // an edge with one that was turned down before.
                j = i;
            }
        }
    }
}

/// Appends one side of a hull, given the points in order along it.
void AppendHullSide(Polygon& hull, const Polygon& points) {
    const std::size_t start = hull.size();
    for (const Vec2& point : points) {
        // Corners that don't turn left are dropped, but `start` protects the side that is already
        // in the hull.
        while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0.0f) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    // The last point is also the first of the opposite side, which adds it itself. `points` must
    // not be empty.
    hull.pop_back();
}

bool IsFinite(const Polygon& polygon) {
    return std::ranges::all_of(polygon, [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

float SignedArea(const Polygon& polygon) {
    float doubled = 0.0f;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        doubled += Turn(polygon[0], polygon[i], polygon[i + 1]);
    }
    return doubled / 2.0f;
}

Polygon SolidHull(Polygon points) {
    // The check has to come before the sort, since a NaN would break the ordering that the sort
    // depends on.
    if (points.size() < 3 || !IsFinite(points)) {
        return {};
    }
    Polygon hull;
    // Going left to right gives the lower side, and the reversed order gives the upper one, so
    // together they run counter-clockwise.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    AppendHullSide(hull, points);
    std::ranges::reverse(points);
    AppendHullSide(hull, points);
    RemoveNeedlessCorners(hull);
    // For a long strip, twice the area over the perimeter is about its width. A strip of 1 by
    // 0.003 has 0.006 against 0.004 * 2.006 = 0.008 and is rejected; at 1 by 0.01 it has 0.02
    // against 0.00808 and stays.
    const bool isSolid = hull.size() >= 3 && 2.0f * SignedArea(hull) >= kMinThickness * Perimeter(hull);
    return isSolid ? hull : Polygon{};
}

std::vector<Polygon> SplitIntoConvexPieces(const Polygon& outline) {
    if (!IsFinite(outline)) {
        return {};
    }
    Polygon polygon = outline;
    RemoveNeedlessCorners(polygon);
    if (CrossesItself(polygon)) {
        polygon = SolidHull(polygon);
    } else if (SignedArea(polygon) < 0.0f) {
        std::ranges::reverse(polygon);
    }
    std::vector<Polygon> pieces = Triangulate(polygon);
    MergeNeighbours(pieces);
    std::ranges::transform(pieces, pieces.begin(), SolidHull);
    std::erase(pieces, Polygon{});
    return pieces;
}

}  // namespace Engine
