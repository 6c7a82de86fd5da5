#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/convex_split.h"

/// The inside of the pile's box, which has walls of `kPileWall` all round.
inline constexpr Engine::Rect kPileBox{{-6.0f, 0.0f}, {6.0f, 24.0f}};
inline constexpr float kPileWall = 2.0f;

struct PileItem {
    Engine::Vec2 Position;
    Engine::Polygon Outline;
};

/// Concave items in rows, the same every time.
std::vector<PileItem> PileItems(int count);
std::vector<Engine::Rect> PileWalls();
/// Those items in their box, as scene objects.
std::vector<Engine::Body*> SpawnPile(int count);
