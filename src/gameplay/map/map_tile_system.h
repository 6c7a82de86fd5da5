#pragma once

#include <cstdint>

namespace Gameplay {

class MapData;
class MapTileData;

/// Which neighbours of a wall are walls too. A corner counts only between two edges that do.
struct MapTileIndexMask {
    static constexpr std::uint32_t NorthWest = 1;
    static constexpr std::uint32_t North = 2;
    static constexpr std::uint32_t NorthEast = 4;
    static constexpr std::uint32_t West = 8;
    static constexpr std::uint32_t East = 16;
    static constexpr std::uint32_t SouthWest = 32;
    static constexpr std::uint32_t South = 64;
    static constexpr std::uint32_t SouthEast = 128;
};

/// Picks for each wall the piece that joins up with its neighbours.
class MapTileSystem {
public:
    static constexpr std::uint32_t kPieceCount = 47;

    static std::uint32_t CalculateTileIndex(const MapTileData& tile, const MapData& map);
    /// The possible masks number the pieces in ascending order; the lone wall, mask 0, comes last.
    static std::uint32_t CalculateTileSpriteIndex(std::uint32_t mask);
};

}  // namespace Gameplay
