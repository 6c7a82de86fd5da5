#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// Finds room for rectangles on a square page, in rows as high as their first rectangle.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The upper left corner of a free place of that size, now taken; nothing if there is none.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Filled = 0;
    };

    int _side;
    std::vector<Shelf> _shelves;
};

}  // namespace Engine
