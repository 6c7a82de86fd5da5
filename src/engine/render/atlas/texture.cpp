#include "engine/render/atlas/texture.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Texture::Texture(std::filesystem::path file, glm::ivec2 size) : _file(std::move(file)), _size(size) {}

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)), _size(_pixels.Width(), _pixels.Height()) {}

std::uint64_t Texture::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

void Texture::Write(const Bitmap& pixels, glm::ivec2 corner) {
    if (corner.x + pixels.Width() > _pixels.Width() || corner.y + pixels.Height() > _pixels.Height()) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    _pixels.Paste(pixels, corner.x, corner.y);
    const bool wasChanged = _firstChangedRow < _endChangedRow;
    _firstChangedRow = wasChanged ? std::min(_firstChangedRow, corner.y) : corner.y;
    _endChangedRow = std::max(_endChangedRow, corner.y + pixels.Height());
}

Bitmap Texture::Read(glm::ivec2 corner, glm::ivec2 size) const {
    const std::optional<Bitmap> loaded = _file.empty() ? std::nullopt : Bitmap::Load(_file);
    const Bitmap& source = loaded ? *loaded : _pixels;
    if (glm::ivec2(source.Width(), source.Height()) != _size) {
        throw std::runtime_error("Could not load the picture " + _file.string());
    }
    return source.Part(corner.x, corner.y, size.x, size.y);
}

}  // namespace Engine
