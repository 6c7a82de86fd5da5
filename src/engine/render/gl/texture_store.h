#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/atlas/texture.h"

namespace Engine {

/// The graphics card's copies of the textures in use.
///
/// Atlas and glyph pages, being all one size, become the layers of one array texture, so that any mix of them is drawn
/// in a single call at the price of a single sample. Every other texture is an array of one layer.
class TextureStore {
public:
    struct Slot {
        GLuint Array = 0;
        int Layer = 0;
    };

    TextureStore() = default;
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Brings all of a frame's textures up to date, and lets go of those long unused. The slots are in the same order.
    std::vector<Slot> Prepare(const std::vector<const Texture*>& textures);
    /// Starts reading textures that are soon to be drawn, and takes one of those that are read into each `Prepare`.
    /// Only those that load their own pixels and are no atlas page count.
    void Preload(const std::vector<const Texture*>& textures);

private:
    struct Resident {
        Slot Place;
        std::uint64_t LastFrame = 0;
    };

    /// A texture whose pixels are being loaded on another thread.
    struct Upload {
        Slot Place;
        std::future<Bitmap> Pixels;

        void Finish();
    };

    struct Preloading {
        Vec2Int Size;
        std::future<Bitmap> Pixels;
    };

    void MakeRoomForPages(int count);
    void TakeOnePreloaded();
    void GrowPageArray(int capacity);
    void Release(const Slot& slot);
    Slot Acquire(const Texture& texture, std::vector<Upload>& uploads);
    Slot Allocate(const Texture& texture);
    Slot Allocate(Vec2Int size);

    std::unordered_map<std::uint64_t, Resident> _residents;
    std::unordered_map<std::uint64_t, Preloading> _preloads;
    GLuint _pageArray = 0;
    int _pageCapacity = 0;
    std::vector<int> _freeLayers;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
