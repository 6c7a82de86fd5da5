#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>

#include "engine/render/atlas/texture.h"

namespace Engine {

/// A picture's file, and the reductions of it that are being drawn. Nothing is read until it is drawn, and then only
/// at about the size that it has on screen.
class BakedPicture {
public:
    BakedPicture(std::filesystem::path file, Vec2Int size) : _file(std::move(file)), _size(size) {}
    BakedPicture(const BakedPicture&) = delete;
    BakedPicture& operator=(const BakedPicture&) = delete;
    ~BakedPicture();

    Vec2Int Size() const { return _size; }
    /// At full size, with straight alpha. Throws `std::runtime_error` if the file is unreadable.
    Bitmap Load() const;
    /// Valid for the frame being painted. `scale` is the screen pixels that one of the file's pixels covers.
    TextureRegion RegionFor(float scale);

    /// For a list that only gathers pictures: while on, `RegionFor` starts reading a reduction that the atlas still
    /// lacks on another thread and answers with a stand-in, and the frame that next draws it takes the pixels read.
    static void ReadAhead(bool on);
    /// Of the files whose reading has begun so far, for budgets.
    static std::size_t TexelsReadAhead();
    /// Lets go of the pixels read ahead that no frame has drawn yet.
    static void ForgetReadAhead();

private:
    static constexpr int kMostHalvings = 4;

    struct Reduction {
        TextureRegion Region;
        int AtlasGeneration = -1;
        std::unique_ptr<Texture> OwnTexture;  ///< If it is too large to share a page.
    };

    Reduction Reduce(int halvings) const;

    Vec2Int SizeOf(int halvings) const;
    bool IsShared(Vec2Int size) const;
    std::function<Bitmap()> LoadOf(int halvings) const;

    std::filesystem::path _file;
    Vec2Int _size;
    std::array<Reduction, kMostHalvings + 1> _reductions;
    mutable std::array<std::shared_future<Bitmap>, kMostHalvings + 1> _readAhead;
};

}  // namespace Engine
