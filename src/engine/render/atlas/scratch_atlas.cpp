/*
 * Packs pictures into shared pages and hands out regions that point into them. Ready pictures are
 * written at once, while others only reserve a place and queue a loader, whose pixels are written
 * when the queue is worked off before drawing. Once the pages exceed their limit everything is
 * dropped and the generation rises, which tells holders that their regions are dead.
 */
#include "engine/render/atlas/scratch_atlas.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/parallel.h"

namespace Engine {
namespace {

/// How far the atlas may grow beyond twice what one frame needs.
constexpr std::size_t kSparePages = 2;
constexpr int kBleed = 1;
constexpr int kGap = 2;
constexpr int kWhiteSide = 4;

}  // namespace

ScratchAtlas::Page::Page(Bitmap blank) : Pixels(std::move(blank)), Room(kAtlasPageSize) {}

ScratchAtlas& ScratchAtlas::Shared() {
    static ScratchAtlas atlas;
    return atlas;
}

// Rows count downwards on the page, but a picture's points count upwards, so the origin is the
// bottom edge and the vertical span is negative. A picture of 100 by 50 at corner (0, 0) gets
// origin (0, 50/1024) and span (100/1024, -50/1024).
TextureRegion ScratchAtlas::Place::RegionOf(Vec2Int size) const {
    constexpr auto kSide = static_cast<float>(kAtlasPageSize);
    return {Page, Vec2(Corner.x, Corner.y + size.y) / kSide, Vec2(size.x, -size.y) / kSide};
}

ScratchAtlas::Place ScratchAtlas::FindRoom(Vec2Int size) {
    // Ends only when a page accepts the size, so the size, margins included, must not exceed a
    // page.
    for (std::size_t index = 0;; ++index) {
        // A deque keeps its elements in place as it grows at the end, so pointers to earlier pages
        // stay good.
        Page& page = index < _pages.size() ? _pages[index] : _pages.emplace_back(TakeBlankPage());
        if (const std::optional<Vec2Int> corner = page.Room.Place(size)) {
            return {&page.Pixels, *corner};
        }
    }
}

ScratchAtlas::Region ScratchAtlas::Add(Bitmap picture) {
    const Vec2Int size{picture.Width(), picture.Height()};
    if (picture.IsEmpty() || std::max(size.x, size.y) + kGap > kAtlasPageSize) {
        return {};
    }
    const Place place = FindRoom(size + kGap);
    picture.PremultiplyAlpha();
    place.Page->Write(picture, place.Corner);
    const TextureRegion region = place.RegionOf(size);
    return {place.Page, {region.ToUv({0, 0}), region.ToUv({1, 0}), region.ToUv({1, 1}), region.ToUv({0, 1})}};
}

TextureRegion ScratchAtlas::AddLater(Vec2Int size, std::function<Bitmap()> load) {
    // A picture of 30 by 20 takes 34 by 24: a bleed of 1 on either side and a gap of 2.
    Place place = FindRoom(size + 2 * kBleed + kGap);
    place.Corner += kBleed;
    _awaited.push_back({place, std::move(load)});
    return place.RegionOf(size);
}

void ScratchAtlas::LoadAwaited() {
    const std::vector<Awaited> awaited = std::exchange(_awaited, {});
    std::vector<std::future<Bitmap>> pictures;
    pictures.reserve(awaited.size());
    for (const Awaited& picture : awaited) {
        // A deferred load runs in whichever thread waits for it first, and its exception is kept
        // until `get`. A failed picture therefore throws inside its own guarded call below, where
        // the writing is done one by one.
        pictures.push_back(std::async(std::launch::deferred, picture.Load));
    }
    ForEachInParallel(pictures.size(), [&pictures](std::size_t index) { pictures[index].wait(); });
    for (std::size_t index = 0; index < awaited.size(); ++index) {
        const Place& target = awaited[index].Target;
        Log::Guarded([&] { target.Page->Write(pictures[index].get(), target.Corner, kBleed); });
    }
}

void ScratchAtlas::ClearPageAhead() {
    if (!_blankPage) {
        _blankPage.emplace(kAtlasPageSize, kAtlasPageSize);
    }
}

Bitmap ScratchAtlas::TakeBlankPage() {
    if (std::optional<Bitmap> blank = std::exchange(_blankPage, std::nullopt)) {
        return std::move(*blank);
    }
    return {kAtlasPageSize, kAtlasPageSize};
}

const ScratchAtlas::Region& ScratchAtlas::White() {
    if (!_white.Page) {
        Bitmap block(kWhiteSide, kWhiteSide);
        std::memset(block.At(0, 0), UINT8_MAX, std::size_t{kWhiteSide} * kWhiteSide * Bitmap::kChannels);
        _white = Add(std::move(block));
        // All corners share the middle of the block, so that filtering there mixes in nothing but
        // white.
        _white.Uvs.fill((_white.Uvs[0] + _white.Uvs[2]) / 2.0f);
    }
    return _white;
}

ScratchAtlas::Region ScratchAtlas::Fringe() {
    // The last column of the white block, and the gap beside it.
    const auto column = [this](float offset) {
        // The stored corner is the block's centre, 2 texels in. Offset -0.5 thus lands at 3.5, the
        // middle of the last white column, and 0.5 at 4.5, the middle of the first gap column.
        return White().Uvs[0] + Vec2((kWhiteSide / 2.0f + offset) / kAtlasPageSize, 0.0f);
    };
    return {White().Page, {column(-0.5f), column(-0.5f), column(0.5f), column(0.5f)}};
}

void ScratchAtlas::Trim() {
    if (_pagesOfOneFrame == 0) {
        _pagesOfOneFrame = _pages.size();
    }
    // If the first frame took 3 pages, up to 8 are kept and a ninth clears them all.
    if (_pages.size() > 2 * _pagesOfOneFrame + kSparePages) {
        _pages.clear();
        // Queued places point into the pages, as does the white region, so both must go with them.
        _awaited.clear();
        _white = {};
        _pagesOfOneFrame = 0;
        ++_generation;
    }
}

}  // namespace Engine
