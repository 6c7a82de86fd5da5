#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/render/atlas/texture.h"

namespace Engine {

/// A picture's file, and the reductions of it that are being drawn. Nothing is read until it is drawn, and then only
/// at about the size that it has on screen.
class BakedPicture {
public:
    BakedPicture(std::filesystem::path file, Vec2Int size) : _file(std::move(file)), _size(size) {}

    Vec2Int Size() const { return _size; }
    /// At full size, with straight alpha. Throws `std::runtime_error` if the file is unreadable.
    Bitmap Load() const;
    /// Valid for the frame being painted. `scale` is the screen pixels that one of the file's pixels covers.
    TextureRegion RegionFor(float scale);

private:
    static constexpr int kMostHalvings = 4;

    struct Reduction {
        TextureRegion Region;
        int AtlasGeneration = -1;
        std::unique_ptr<Texture> OwnTexture;  ///< If it is too large to share a page.
    };

    Reduction Reduce(int halvings) const;

    std::filesystem::path _file;
    Vec2Int _size;
    std::array<Reduction, kMostHalvings + 1> _reductions;
};

}  // namespace Engine
