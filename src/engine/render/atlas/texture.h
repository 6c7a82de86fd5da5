#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

/// Side of the pages that small pictures and glyphs share. All textures of this size can be drawn in one batch.
inline constexpr int kAtlasPageSize = 1024;

/// Pixels to draw from, with premultiplied alpha. A texture holds no graphics resource itself: the graphics device
/// takes a copy when it first meets it, and drops that copy again after a while of disuse.
class Texture {
public:
    /// Calls `load`, on any thread, each time the device needs the pixels, and keeps nothing in memory.
    Texture(Vec2Int size, std::function<Bitmap()> load);
    /// Keeps the pixels.
    explicit Texture(Bitmap pixels);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2Int Size() const { return _size; }

    /// A copy of all pixels. Throws what loading throws.
    Bitmap Read() const { return _load ? _load() : _pixels; }
    /// Overwrites a part, as `Bitmap::Paste` does. Throws unless the texture keeps pixels there.
    void Write(const Bitmap& pixels, Vec2Int corner = {0, 0}, int bleed = 0);

private:
    friend class TextureStore;

    static std::uint64_t NextId();

    std::uint64_t _id = NextId();
    std::function<Bitmap()> _load;
    Bitmap _pixels;
    Vec2Int _size;
    mutable int _firstChangedRow = 0;  ///< With the next: the rows written since the device last took its copy.
    mutable int _endChangedRow = 0;
};

/// Where a picture lies on a texture; by default, on all of it.
struct TextureRegion {
    const Texture* Page = nullptr;
    Vec2 UvOrigin{0.0f, 1.0f};
    Vec2 UvSpan{1.0f, -1.0f};

    /// For a point of the picture, from (0, 0) at its lower left to (1, 1).
    Vec2 ToUv(Vec2 point) const { return UvOrigin + UvSpan * point; }
};

}  // namespace Engine
