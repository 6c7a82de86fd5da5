#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/atlas/shelf_packer.h"
#include "engine/render/atlas/texture.h"

namespace Engine {

/// The atlas pages, which are filled while the game runs with the pictures and glyphs that it really draws.
class ScratchAtlas {
public:
    struct Region {
        const Texture* Page = nullptr;  ///< None if the picture is empty or larger than a page.
        std::array<Vec2, 4> Uvs{};      ///< Counter-clockwise from the lower left.
    };

    static ScratchAtlas& Shared();

    /// The picture has straight alpha, and needs a clear rim of its own.
    Region Add(Bitmap picture);
    /// Makes room for a picture well below the size of a page, whose premultiplied pixels follow in `LoadAwaited`.
    TextureRegion AddLater(Vec2Int size, std::function<Bitmap()> load);
    /// Plain white, for solid shapes.
    const Region& White();
    /// From white along its lower edge to clear along its upper one.
    Region Fringe();

    /// Before drawing. A new room needs many pictures at once; decoding them side by side keeps the pause short.
    void LoadAwaited();
    /// In a frame before many pictures are to show: clears a page ahead, which the next page to be added takes, so that
    /// the frame that fills it need not.
    void ClearPageAhead();
    /// Between frames: starts afresh if it has grown too large, which ends all regions given out so far.
    void Trim();
    /// Changes whenever it starts afresh.
    int Generation() const { return _generation; }

private:
    struct Page {
        explicit Page(Bitmap blank);

        Texture Pixels;
        ShelfPacker Room;
    };

    struct Place {
        Texture* Page = nullptr;
        Vec2Int Corner{};

        TextureRegion RegionOf(Vec2Int size) const;
    };

    struct Awaited {
        Place Target;
        std::function<Bitmap()> Load;
    };

    Place FindRoom(Vec2Int size);
    Bitmap TakeBlankPage();

    std::deque<Page> _pages;
    std::optional<Bitmap> _blankPage;
    std::vector<Awaited> _awaited;
    Region _white;
    std::size_t _pagesOfOneFrame = 0;  ///< What the first frame after a fresh start took; 0 until it is painted.
    int _generation = 0;
};

}  // namespace Engine
