#pragma once

#include <vector>

#include "gameplay/map/grid.h"
#include "gameplay/map/map_tile_data.h"

namespace Gameplay {

/// Finds shortest walks over a floor that stumble into no room on the way.
class Pathfinding {
public:
    /// `grid` must outlive the finder.
    explicit Pathfinding(const Grid<MapTileData>& grid, bool allowDiagonals = false)
        : _grid(grid), _allowDiagonals(allowDiagonals) {}

    /// Fills `path` with both ends included. When `target` is out of reach, answers false and leads as near as it can.
    bool FindPath(Engine::Vec2Int start, Engine::Vec2Int target, std::vector<Engine::Vec2Int>& path) const;

    static int GetHeuristic(Engine::Vec2Int from, Engine::Vec2Int to);
    std::vector<Engine::Vec2Int> GetNeighbors(Engine::Vec2Int position) const;
    bool IsPositionWalkable(Engine::Vec2Int position, Engine::Vec2Int target) const;

private:
    struct Node {
        Engine::Vec2Int Position{0, 0};
        const Node* Parent = nullptr;
        int G = 0;  ///< Steps from the start.
        int H = 0;  ///< Estimated steps to the target.
        bool IsClosed = false;

        int F() const { return G + H; }
    };

    static std::vector<Engine::Vec2Int> ReconstructPath(const Node& end);

    const Grid<MapTileData>& _grid;
    bool _allowDiagonals;
};

}  // namespace Gameplay
