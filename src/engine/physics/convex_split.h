#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

using Polygon = std::vector<Vec2>;

/// The most corners that the solver accepts on one convex piece.
inline constexpr std::size_t kMaxPieceCorners = 8;

/// Positive when the corners run counter-clockwise.
float SignedArea(const Polygon& polygon);

/// Splits an outline of either winding into counter-clockwise convex pieces that the solver accepts.
/// Slivers are left out, so a degenerate outline gives no piece. An outline that crosses itself gives its hull.
std::vector<Polygon> SplitIntoConvexPieces(const Polygon& outline);

/// The counter-clockwise hull of `points` without crowded corners; empty when it is too thin to simulate.
Polygon SolidHull(Polygon points);

}  // namespace Engine
