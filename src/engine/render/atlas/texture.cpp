/*
 * Backs a texture either with pixels kept in memory or with a loader that is called on demand.
 * Writing changes the kept pixels and widens one range of changed rows.
 */
#include "engine/render/atlas/texture.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Texture::Texture(Vec2Int size, std::function<Bitmap()> load) : _load(std::move(load)), _size(size) {}

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)), _size(_pixels.Width(), _pixels.Height()) {}

std::uint64_t Texture::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

void Texture::Write(const Bitmap& pixels, Vec2Int corner, int bleed) {
    const Vec2Int from = corner - bleed;
    const Vec2Int to = corner + Vec2Int(pixels.Width(), pixels.Height()) + bleed;
    if (from.x < 0 || from.y < 0 || to.x > _pixels.Width() || to.y > _pixels.Height()) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    _pixels.Paste(pixels, corner.x, corner.y, bleed);
    // An empty range must not join the minimum, or its initial 0 would pull in all rows from the
    // top. Writing rows 10 to 20 and then 40 to 50 leaves 10 to 50.
    const bool wasChanged = _firstChangedRow < _endChangedRow;
    _firstChangedRow = wasChanged ? std::min(_firstChangedRow, from.y) : from.y;
    _endChangedRow = std::max(_endChangedRow, to.y);
}

}  // namespace Engine
