#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <bit>

#include "engine/render/baked_catalog.h"

namespace Engine {
namespace {

constexpr std::uint64_t kIdleFramesBeforeRelease = 3600;
constexpr int kSpareLayers = 6;
constexpr int kRowAlignment = 1 << kAtlasReductions;

bool IsPage(const Texture& texture) {
    return texture.Size() == glm::ivec2(kAtlasPageSize);
}

int LevelCount(glm::ivec2 size) {
    const auto halvings = static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(size.x, size.y)))) - 1;
    return 1 + std::min(kAtlasReductions, halvings);
}

GLuint CreateArray(glm::ivec2 size, int layers) {
    GLuint array = 0;
    glGenTextures(1, &array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LevelCount(size), GL_RGBA8, size.x, size.y, layers);
    // Blending two levels would double the cost in software, and look softer.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return array;
}

}  // namespace

TextureStore::~TextureStore() {
    for (const auto& [id, resident] : _residents) {
        Release(resident.Place);
    }
    glDeleteTextures(1, &_pageArray);
}

std::vector<TextureStore::Slot> TextureStore::Prepare(const std::vector<const Texture*>& textures) {
    ++_frame;
    int missingPages = 0;
    for (const Texture* texture : textures) {
        if (const auto found = _residents.find(texture->_id); found != _residents.end()) {
            found->second.LastFrame = _frame;
        } else if (IsPage(*texture)) {
            ++missingPages;
        }
    }
    std::erase_if(_residents, [&](const auto& entry) {
        const bool isIdle = _frame - entry.second.LastFrame > kIdleFramesBeforeRelease;
        if (isIdle) {
            Release(entry.second.Place);
        }
        return isIdle;
    });
    MakeRoomForPages(missingPages);

    std::vector<Slot> slots;
    slots.reserve(textures.size());
    for (const Texture* texture : textures) {
        slots.push_back(Acquire(*texture));
    }
    return slots;
}

void TextureStore::MakeRoomForPages(int count) {
    const auto idleSince = [&](const auto& entry) {
        return entry.second.Place.Array == _pageArray ? entry.second.LastFrame : _frame;
    };
    while (std::ssize(_freeLayers) < count) {
        const auto oldest = std::ranges::min_element(_residents, {}, idleSince);
        if (oldest == _residents.end() || idleSince(*oldest) == _frame) {
            break;
        }
        Release(oldest->second.Place);
        _residents.erase(oldest);
    }
    if (std::ssize(_freeLayers) >= count) {
        return;
    }
    // This frame alone needs more pages than there are layers. An array cannot grow, so start again with a larger one.
    std::erase_if(_residents, [&](const auto& entry) { return entry.second.Place.Array == _pageArray; });
    glDeleteTextures(1, &_pageArray);
    _pageCapacity += count - static_cast<int>(_freeLayers.size()) + kSpareLayers;
    _pageArray = CreateArray(glm::ivec2(kAtlasPageSize), _pageCapacity);
    _freeLayers.clear();
    for (int layer = 0; layer < _pageCapacity; ++layer) {
        _freeLayers.push_back(layer);
    }
}

void TextureStore::Release(const Slot& slot) {
    if (slot.Array == _pageArray) {
        _freeLayers.push_back(slot.Layer);
    } else {
        glDeleteTextures(1, &slot.Array);
    }
}

TextureStore::Slot TextureStore::Acquire(const Texture& texture) {
    const auto [entry, isNew] = _residents.try_emplace(texture._id, Resident{.Place = {}, .LastFrame = _frame});
    Slot& slot = entry->second.Place;
    if (isNew) {
        if (IsPage(texture)) {
            slot = {_pageArray, _freeLayers.back()};
            _freeLayers.pop_back();
        } else {
            slot.Array = CreateArray(texture.Size(), 1);
        }
        Upload(texture, slot, 0, texture.Size().y);
    } else if (texture._firstChangedRow < texture._endChangedRow) {
        Upload(texture, slot, texture._firstChangedRow, texture._endChangedRow);
    }
    texture._firstChangedRow = 0;
    texture._endChangedRow = 0;
    return slot;
}

void TextureStore::Upload(const Texture& texture, const Slot& slot, int firstRow, int endRow) {
    const int first = firstRow / kRowAlignment * kRowAlignment;
    const int end = std::min((endRow + kRowAlignment - 1) / kRowAlignment * kRowAlignment, texture.Size().y);
    // The reductions are made here because the driver would redo every layer of the array.
    Bitmap rows = texture.Read({0, first}, {texture.Size().x, end - first});
    rows.PremultiplyAlpha();
    glBindTexture(GL_TEXTURE_2D_ARRAY, slot.Array);
    for (int level = 0;; ++level) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, first >> level, slot.Layer, rows.Width(), rows.Height(), 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, rows.At(0, 0));
        if (level + 1 == LevelCount(texture.Size()) || rows.Height() < 2) {
            break;
        }
        rows = rows.Resized(rows.Width() / 2, rows.Height() / 2);
    }
}

}  // namespace Engine
