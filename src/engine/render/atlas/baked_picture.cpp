#include "engine/render/atlas/baked_picture.h"

#include <stdexcept>

#include "engine/render/atlas/scratch_atlas.h"

namespace Engine {
namespace {

/// The larger picture is kept until it would be shrunk by a little more than half, which filtering still does well.
constexpr float kSmallestScale = 0.48f;
constexpr int kLongestSharedSide = kAtlasPageSize - 8;
constexpr int kLargestSharedArea = kAtlasPageSize * kAtlasPageSize / 4;

Bitmap LoadFile(const std::filesystem::path& file) {
    std::optional<Bitmap> pixels = Bitmap::Load(file);
    return pixels ? std::move(*pixels) : throw std::runtime_error("Could not load the picture " + file.string());
}

}  // namespace

Bitmap BakedPicture::Load() const {
    return LoadFile(_file);
}

TextureRegion BakedPicture::RegionFor(float scale) {
    int halvings = 0;
    while (halvings < kMostHalvings && scale * static_cast<float>(1 << halvings) < kSmallestScale) {
        ++halvings;
    }
    Reduction& reduction = _reductions[halvings];
    if (!reduction.OwnTexture && reduction.AtlasGeneration != ScratchAtlas::Shared().Generation()) {
        reduction = Reduce(halvings);
    }
    return reduction.Region;
}

BakedPicture::Reduction BakedPicture::Reduce(int halvings) const {
    const Vec2Int size = glm::max(_size / (1 << halvings), 1);
    const auto load = [file = _file, size] {
        Bitmap pixels = LoadFile(file);
        pixels.PremultiplyAlpha();
        return Vec2Int(pixels.Width(), pixels.Height()) == size ? pixels : pixels.Resized(size.x, size.y);
    };
    Reduction reduction{.AtlasGeneration = ScratchAtlas::Shared().Generation()};
    if (std::max(size.x, size.y) > kLongestSharedSide || size.x * size.y > kLargestSharedArea) {
        reduction.OwnTexture = std::make_unique<Texture>(size, load);
        reduction.Region.Page = reduction.OwnTexture.get();
    } else {
        reduction.Region = ScratchAtlas::Shared().AddLater(size, load);
    }
    return reduction;
}

}  // namespace Engine
