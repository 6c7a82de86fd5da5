#include "engine/render/atlas/scratch_atlas.h"

#include <cstring>

#include "engine/render/atlas/baked_catalog.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxPages = 8;
constexpr int kGap = 2;
constexpr int kWhiteSide = 4;

}  // namespace

ScratchAtlas::Page::Page() : Pixels(Bitmap(kAtlasPageSize, kAtlasPageSize)), Room(kAtlasPageSize) {}

ScratchAtlas& ScratchAtlas::Shared() {
    static ScratchAtlas atlas;
    return atlas;
}

ScratchAtlas::Region ScratchAtlas::Add(const Bitmap& picture) {
    const glm::ivec2 size{picture.Width(), picture.Height()};
    if (picture.IsEmpty() || std::max(size.x, size.y) + kGap > kAtlasPageSize) {
        return {};
    }
    for (std::size_t index = 0;; ++index) {
        Page& page = index < _pages.size() ? _pages[index] : _pages.emplace_back();
        if (const std::optional<glm::ivec2> corner = page.Room.Place(size + kGap)) {
            page.Pixels.Write(picture, *corner);
            const Vec2 from = Vec2(*corner) / static_cast<float>(kAtlasPageSize);
            const Vec2 to = Vec2(*corner + size) / static_cast<float>(kAtlasPageSize);
            return {&page.Pixels, {Vec2(from.x, to.y), to, Vec2(to.x, from.y), from}};
        }
    }
}

const ScratchAtlas::Region& ScratchAtlas::White() {
    if (!_white.Page) {
        Bitmap block(kWhiteSide, kWhiteSide);
        std::memset(block.At(0, 0), UINT8_MAX, std::size_t{kWhiteSide} * kWhiteSide * Bitmap::kChannels);
        _white = Add(block);
        _white.Uvs.fill((_white.Uvs[0] + _white.Uvs[2]) / 2.0f);
    }
    return _white;
}

ScratchAtlas::Region ScratchAtlas::Fringe() {
    // The last column of the white block, and the gap beside it.
    const auto column = [this](float offset) {
        return White().Uvs[0] + Vec2((kWhiteSide / 2.0f + offset) / kAtlasPageSize, 0.0f);
    };
    return {White().Page, {column(-0.5f), column(-0.5f), column(0.5f), column(0.5f)}};
}

void ScratchAtlas::Trim() {
    if (_pages.size() > kMaxPages) {
        _pages.clear();
        _white = {};
        ++_generation;
    }
}

}  // namespace Engine
