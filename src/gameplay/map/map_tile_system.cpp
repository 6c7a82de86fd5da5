/*
 * Chooses the sprite piece for a wall tile from the walls around it. CalculateTileIndex gathers
 * the neighbours into a bit mask in the order of kNeighbors, and CalculateTileSpriteIndex turns
 * the mask into its position in kJoinedMasks. Reordering either table changes the result.
 */
#include "gameplay/map/map_tile_system.h"

#include <algorithm>
#include <array>

#include "gameplay/map/map_data.h"

namespace Gameplay {

namespace {

using Mask = MapTileIndexMask;

struct Neighbor {
    Engine::Vec2Int Step;
    std::uint32_t Bit;
    std::uint32_t NeededBits;
};

/// Edges first, because the corners depend on them.
constexpr std::array<Neighbor, 8> kNeighbors{{
    {{0, 1}, Mask::North, 0},
    {{-1, 0}, Mask::West, 0},
    {{1, 0}, Mask::East, 0},
    {{0, -1}, Mask::South, 0},
    {{-1, 1}, Mask::NorthWest, Mask::North | Mask::West},
    {{1, 1}, Mask::NorthEast, Mask::North | Mask::East},
    {{-1, -1}, Mask::SouthWest, Mask::South | Mask::West},
    {{1, -1}, Mask::SouthEast, Mask::South | Mask::East},
}};

constexpr std::array<std::uint32_t, MapTileSystem::kPieceCount - 1> kJoinedMasks{
    2,  8,  10,  11,  16,  18,  22,  24,  26,  27,  30,  31,  64,  66,  72,  74,  75,  80,  82,  86,  88,  90,  91,
    94, 95, 104, 106, 107, 120, 122, 123, 126, 127, 208, 210, 214, 216, 218, 219, 222, 223, 248, 250, 251, 254, 255};

}  // namespace

std::uint32_t MapTileSystem::CalculateTileIndex(const MapTileData& tile, const MapData& map) {
    // Piece 0 also belongs to mask 2, so callers have to check the tile's type before they use the
    // result.
    if (tile.Type != EMapTileType::Nothing) {
        return 0;
    }
    std::uint32_t mask = 0;
    for (const Neighbor& neighbor : kNeighbors) {
        const Engine::Vec2Int position = tile.Position + neighbor.Step;
        // Tiles beyond the edge count as open, and the bounds test must come first because it
        // guards the lookup.
        const bool isWall = map.IsInBounds(position) && map.Map[position].Type == EMapTileType::Nothing;
        if (isWall && (mask & neighbor.NeededBits) == neighbor.NeededBits) {
            mask |= neighbor.Bit;
        }
    }
    return CalculateTileSpriteIndex(mask);
}

std::uint32_t MapTileSystem::CalculateTileSpriteIndex(std::uint32_t mask) {
    // Walls to the north, west and north-west give 2 + 8 + 1 = 11, found at index 3. Mask 0 is not
    // in the table, so the search runs to the end and yields 46.
    return static_cast<std::uint32_t>(std::ranges::find(kJoinedMasks, mask) - kJoinedMasks.begin());
}

}  // namespace Gameplay
