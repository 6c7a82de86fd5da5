/*
 * Puts each rectangle into the lowest row that can hold it, and opens a new row below the last
 * when none can or the match is poor.
 */
#include "engine/render/atlas/shelf_packer.h"

namespace Engine {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (size.y <= shelf.Height && shelf.Filled + size.x <= _side && (!best || shelf.Height < best->Height)) {
            best = &shelf;
        }
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    // A rectangle 10 high shares a row of 20 but not one of 21, unless no new row fits.
    const bool isWasteful = best != nullptr && best->Height > 2 * size.y;
    if ((!best || isWasteful) && top + size.y <= _side && size.x <= _side) {
        best = &_shelves.emplace_back(Shelf{.Top = top, .Height = size.y});
    }
    if (!best) {
        return std::nullopt;
    }
    const glm::ivec2 corner{best->Filled, best->Top};
    best->Filled += size.x;
    return corner;
}

}  // namespace Engine
