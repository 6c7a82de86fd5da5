#pragma once

#include <deque>

#include "engine/render/atlas/shelf_packer.h"
#include "engine/render/atlas/texture.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// Atlas pages filled while the game runs, mostly with glyphs. They batch with the baked pages.
class ScratchAtlas {
public:
    struct Region {
        const Texture* Page = nullptr;  ///< None if the picture is empty or larger than a page.
        DrawList::Quad Uvs{};
    };

    static ScratchAtlas& Shared();

    /// The picture needs a clear rim of its own.
    Region Add(const Bitmap& picture);
    /// Plain white, for solid shapes.
    const Region& White();
    /// From white along its lower edge to clear along its upper one.
    Region Fringe();

    /// Between frames: starts afresh if it has grown too large, which ends all regions given out so far.
    void Trim();
    /// Changes whenever it starts afresh.
    int Generation() const { return _generation; }

private:
    struct Page {
        Page();

        Texture Pixels;
        ShelfPacker Room;
    };

    std::deque<Page> _pages;
    Region _white;
    int _generation = 0;
};

}  // namespace Engine
