#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"

namespace Bake {

using Polygon = std::vector<glm::vec2>;

/// The silhouette of each solid island of the picture, the largest first: counter-clockwise, never crossing itself, and
/// simplified to a few corners. Holes are filled and specks left out. `size` is what the whole picture measures in the
/// result, whose origin is its lower left corner.
std::vector<Polygon> TraceOutlines(const Engine::Bitmap& picture, glm::vec2 size);

/// Positive for a counter-clockwise polygon.
float SignedArea(const Polygon& polygon);

}  // namespace Bake
