/*
 * Fills a scratch atlas with plain pictures of known shade, then checks page pixels for overlap
 * and the generation counter for restarts.
 */
#include "engine/render/atlas/scratch_atlas.h"

#include <cstring>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TextureRegion AddFilled(ScratchAtlas& atlas, Vec2Int size, int shade) {
    // The callback runs later, after this function has returned, so it captures its values by
    // copy.
    return atlas.AddLater(size, [size, shade] {
        Bitmap pixels(size.x, size.y);
        std::memset(pixels.At(0, 0), shade, std::size_t{Bitmap::kChannels} * size.x * size.y);
        return pixels;
    });
}

TEST(ScratchAtlas, PicturesAndTheirRimsStayClearOfEachOther) {
    ScratchAtlas atlas;
    std::vector<TextureRegion> regions;
    for (int index = 0; index < 60; ++index) {
        // Mixed sizes up to 300 x 200, for instance 71 x 111 at index 10, each in its own shade.
        regions.push_back(AddFilled(atlas, {1 + index * 37 % 300, 1 + index * 91 % 200}, index + 1));
    }
    atlas.LoadAwaited();

    for (int index = 0; const TextureRegion& region : regions) {
        const Bitmap page = region.Page->Read();
        // The upper left corner in page pixels. The pixel diagonally before it, and the one just
        // past the lower right corner, belong to the rim and must repeat the picture's shade.
        const Vec2Int from = glm::round(region.ToUv({0, 1}) * static_cast<float>(kAtlasPageSize));
        const Vec2Int to = glm::round(region.ToUv({1, 0}) * static_cast<float>(kAtlasPageSize));
        ++index;
        EXPECT_EQ(*page.At(from.x - 1, from.y - 1), index);
        EXPECT_EQ(*page.At(to.x, to.y), index);
    }
}

TEST(ScratchAtlas, StartsAfreshWhenItHasGrownButNotForWhatOneFrameNeeds) {
    ScratchAtlas atlas;
    const auto paintFrame = [&atlas](int newPages) {
        atlas.Trim();
        for (int page = 0; page < newPages; ++page) {
            AddFilled(atlas, {600, 600}, 1);
        }
    };
    paintFrame(6);
    paintFrame(0);
    paintFrame(9);
    // Still 0 after 6 and then 9 pictures. After 15 more and two empty frames it has risen once,
    // not twice.
    EXPECT_EQ(atlas.Generation(), 0);
    paintFrame(15);
    paintFrame(0);
    paintFrame(0);
    EXPECT_EQ(atlas.Generation(), 1);
}

}  // namespace
}  // namespace Engine
