#pragma once

#include <cstdint>
#include <filesystem>

#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"

namespace Engine {

/// Pixels to draw from. A texture holds no graphics resource itself: the graphics device takes a copy when it first
/// meets it, and drops that copy again after a while of disuse. So a game that never draws never loads a picture.
class Texture {
public:
    /// Reads the PNG each time the device needs it, and keeps nothing in memory.
    Texture(std::filesystem::path file, glm::ivec2 size);
    /// Keeps the pixels, which have straight alpha.
    explicit Texture(Bitmap pixels);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return _size; }

    /// Throws `std::runtime_error` if the file is unreadable. Safe on any thread while nothing writes.
    Bitmap Read(glm::ivec2 corner, glm::ivec2 size) const;
    /// Overwrites the part whose upper left corner is `corner`. Throws unless the texture keeps pixels there.
    void Write(const Bitmap& pixels, glm::ivec2 corner = {0, 0});

private:
    friend class TextureStore;

    static std::uint64_t NextId();

    std::uint64_t _id = NextId();
    std::filesystem::path _file;
    Bitmap _pixels;
    glm::ivec2 _size;
    mutable int _firstChangedRow = 0;  ///< With the next: the rows written since the device last took its copy.
    mutable int _endChangedRow = 0;
};

}  // namespace Engine
