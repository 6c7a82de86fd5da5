/*
 * Searches a tile grid with A*, always expanding the open node with the lowest estimated total.
 * FindPath asks GetNeighbors for the tiles around a node, drops those IsPositionWalkable refuses,
 * and lets ReconstructPath follow the parent links back. Nodes live in a grid local to one search,
 * so a finder carries nothing over from one call to the next.
 */
#include "gameplay/map/pathfinding.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace Gameplay {

namespace {

constexpr std::array<Engine::Vec2Int, 4> kStraightSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr std::array<Engine::Vec2Int, 4> kDiagonalSteps{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

bool Pathfinding::FindPath(Engine::Vec2Int start, Engine::Vec2Int target, std::vector<Engine::Vec2Int>& path) const {
    // The grid keeps its size during the search, so pointers into it stay valid as parents and
    // open entries.
    Grid<std::optional<Node>> nodes(_grid.Size());
    const Node* best = &nodes[start].emplace(Node{.Position = start, .H = GetHeuristic(start, target)});
    std::vector<const Node*> open{best};

    while (!open.empty() && best->Position != target) {
        // On equal totals the node nearer the target goes first.
        const auto next =
            std::ranges::min_element(open, {}, [](const Node* node) { return std::pair(node->F(), node->H); });
        const Node* current = *next;
        open.erase(next);
        nodes[current->Position]->IsClosed = true;
        // Remembers the closest node expanded so far, which is where the path ends if the target
        // is never reached.
        if (current->H < best->H) {
            best = current;
        }
        for (const Engine::Vec2Int& position : GetNeighbors(current->Position)) {
            if (!IsPositionWalkable(position, target)) {
                continue;
            }
            const Node step{
                .Position = position, .Parent = current, .G = current->G + 1, .H = GetHeuristic(position, target)};
            std::optional<Node>& known = nodes[position];
            if (!known) {
                open.push_back(&known.emplace(step));
            } else if (!known->IsClosed && step.G < known->G) {
                *known = step;
            }
        }
    }
    path = ReconstructPath(*best);
    return best->Position == target;
}

int Pathfinding::GetHeuristic(Engine::Vec2Int from, Engine::Vec2Int to) {
    // From (1, 1) to (4, 3) this is 3 + 2 = 5. A straight step changes it by exactly one, so
    // without diagonals it never overestimates.
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

std::vector<Engine::Vec2Int> Pathfinding::GetNeighbors(Engine::Vec2Int position) const {
    std::vector<Engine::Vec2Int> neighbors(kStraightSteps.begin(), kStraightSteps.end());
    if (_allowDiagonals) {
        neighbors.insert(neighbors.end(), kDiagonalSteps.begin(), kDiagonalSteps.end());
    }
    for (Engine::Vec2Int& neighbor : neighbors) {
        neighbor += position;
    }
    // Has to happen before IsPositionWalkable, which indexes the grid without a check.
    std::erase_if(neighbors, [this](Engine::Vec2Int neighbor) { return !_grid.Contains(neighbor); });
    return neighbors;
}

bool Pathfinding::IsPositionWalkable(Engine::Vec2Int position, Engine::Vec2Int target) const {
    const MapTileData& tile = _grid[position];
    // A tile that can be entered is allowed only as the target, so no route passes through one.
    return tile.CanBeWalked() && (position == target || !tile.CanBeEntered());
}

std::vector<Engine::Vec2Int> Pathfinding::ReconstructPath(const Node& end) {
    std::vector<Engine::Vec2Int> path;
    for (const Node* node = &end; node; node = node->Parent) {
        path.push_back(node->Position);
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace Gameplay
