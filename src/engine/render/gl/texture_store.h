#pragma once

#include <cstdint>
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

private:
    struct Resident {
        Slot Place;
        std::uint64_t LastFrame = 0;
    };

    struct Upload;

    void MakeRoomForPages(int count);
    void GrowPageArray(int capacity);
    void Release(const Slot& slot);
    Slot Acquire(const Texture& texture, std::vector<Upload>& uploads);
    Slot Allocate(const Texture& texture);

    std::unordered_map<std::uint64_t, Resident> _residents;
    GLuint _pageArray = 0;
    int _pageCapacity = 0;
    std::vector<int> _freeLayers;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
