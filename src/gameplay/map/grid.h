#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace Gameplay {

/// A rectangle of cells, y pointing up. Iteration goes column by column, from the lower left: the "scan order" in
/// which floors are generated and saved.
template <typename T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Engine::Vec2Int size) : _size(size), _cells(static_cast<std::size_t>(size.x * size.y)) {}

    Engine::Vec2Int Size() const { return _size; }
    bool Contains(Engine::Vec2Int at) const { return at.x >= 0 && at.x < _size.x && at.y >= 0 && at.y < _size.y; }

    /// Every position, in scan order.
    std::vector<Engine::Vec2Int> Positions() const {
        std::vector<Engine::Vec2Int> positions;
        for (int x = 0; x < _size.x; ++x) {
            for (int y = 0; y < _size.y; ++y) {
                positions.emplace_back(x, y);
            }
        }
        return positions;
    }

    T& operator[](Engine::Vec2Int at) { return _cells[IndexOf(at)]; }
    const T& operator[](Engine::Vec2Int at) const { return _cells[IndexOf(at)]; }

    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::size_t IndexOf(Engine::Vec2Int at) const { return static_cast<std::size_t>(at.x * _size.y + at.y); }

    Engine::Vec2Int _size{0, 0};
    std::vector<T> _cells;
};

}  // namespace Gameplay
