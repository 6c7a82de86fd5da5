#include "engine/render/atlas/baked_picture.h"

#include <stdexcept>
#include <utility>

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

struct ReadingAhead {
    bool IsOn = false;
    std::size_t Texels = 0;
    std::vector<const BakedPicture*> Pictures;  ///< With pixels read ahead, maybe.
};

ReadingAhead& Reading() {
    // Never destroyed: pictures held by other statics forget themselves here when they go, at any point of the exit.
    static ReadingAhead& reading = *new ReadingAhead;
    return reading;
}

}  // namespace

void BakedPicture::ReadAhead(bool on) {
    Reading().IsOn = on;
}

std::size_t BakedPicture::TexelsReadAhead() {
    return Reading().Texels;
}

void BakedPicture::ForgetReadAhead() {
    for (const BakedPicture* picture : std::exchange(Reading().Pictures, {})) {
        picture->_readAhead = {};
    }
}

BakedPicture::~BakedPicture() {
    std::erase(Reading().Pictures, this);
}

Bitmap BakedPicture::Load() const {
    return LoadFile(_file);
}

TextureRegion BakedPicture::RegionFor(float scale) {
    int halvings = 0;
    while (halvings < kMostHalvings && scale * static_cast<float>(1 << halvings) < kSmallestScale) {
        ++halvings;
    }
    Reduction& reduction = _reductions[halvings];
    if (reduction.OwnTexture || reduction.AtlasGeneration == ScratchAtlas::Shared().Generation()) {
        return reduction.Region;
    }
    if (Reading().IsOn && IsShared(SizeOf(halvings))) {
        // A place in the atlas now could be lost to a fresh start before the picture shows; the pixels are not.
        if (!_readAhead[halvings].valid()) {
            _readAhead[halvings] = std::async(std::launch::async, LoadOf(halvings)).share();
            Reading().Texels += static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y);
            Reading().Pictures.push_back(this);
        }
        const ScratchAtlas::Region& white = ScratchAtlas::Shared().White();
        return {white.Page, white.Uvs[0], {}};
    }
    reduction = Reduce(halvings);
    return reduction.Region;
}

Vec2Int BakedPicture::SizeOf(int halvings) const {
    return glm::max(_size / (1 << halvings), 1);
}

bool BakedPicture::IsShared(Vec2Int size) const {
    return std::max(size.x, size.y) <= kLongestSharedSide && size.x * size.y <= kLargestSharedArea;
}

std::function<Bitmap()> BakedPicture::LoadOf(int halvings) const {
    return [file = _file, size = SizeOf(halvings)] {
        Bitmap pixels = LoadFile(file);
        pixels.PremultiplyAlpha();
        return Vec2Int(pixels.Width(), pixels.Height()) == size ? pixels : pixels.Resized(size.x, size.y);
    };
}

BakedPicture::Reduction BakedPicture::Reduce(int halvings) const {
    const Vec2Int size = SizeOf(halvings);
    Reduction reduction{.AtlasGeneration = ScratchAtlas::Shared().Generation()};
    if (!IsShared(size)) {
        reduction.OwnTexture = std::make_unique<Texture>(size, LoadOf(halvings));
        reduction.Region.Page = reduction.OwnTexture.get();
    } else if (std::shared_future<Bitmap> read = std::exchange(_readAhead[halvings], {}); read.valid()) {
        reduction.Region = ScratchAtlas::Shared().AddLater(size, [read] { return read.get(); });
    } else {
        reduction.Region = ScratchAtlas::Shared().AddLater(size, LoadOf(halvings));
    }
    return reduction;
}

}  // namespace Engine
