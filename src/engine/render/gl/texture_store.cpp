#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <bit>
#include <future>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/atlas/baked_catalog.h"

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

/// Those rows and their reductions, which are made here because the driver would redo every layer of the array.
std::vector<Bitmap> ReadLevels(const Texture* texture, int firstRow, int endRow) {
    const glm::ivec2 size = texture->Size();
    std::vector<Bitmap> levels;
    levels.push_back(texture->Read({0, firstRow}, {size.x, std::min(endRow, size.y) - firstRow}));
    levels.back().PremultiplyAlpha();
    while (std::ssize(levels) < LevelCount(size) && levels.back().Height() > 1) {
        levels.push_back(levels.back().Resized(levels.back().Width() / 2, levels.back().Height() / 2));
    }
    return levels;
}

}  // namespace

struct TextureStore::Upload {
    Slot Place;
    int FirstRow = 0;
    std::future<std::vector<Bitmap>> Levels;

    void Finish() {
        glBindTexture(GL_TEXTURE_2D_ARRAY, Place.Array);
        for (int level = 0; const Bitmap& rows : Levels.get()) {
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, FirstRow >> level, Place.Layer, rows.Width(), rows.Height(),
                            1, GL_RGBA, GL_UNSIGNED_BYTE, rows.At(0, 0));
            ++level;
        }
    }
};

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

    std::vector<Upload> uploads;
    std::vector<Slot> slots;
    slots.reserve(textures.size());
    for (const Texture* texture : textures) {
        slots.push_back(Acquire(*texture, uploads));
    }
    for (Upload& upload : uploads) {
        Log::Guarded([&] { upload.Finish(); });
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
    if (const int lacking = count - static_cast<int>(_freeLayers.size()); lacking > 0) {
        GrowPageArray(_pageCapacity + lacking + kSpareLayers);
    }
}

void TextureStore::GrowPageArray(int capacity) {
    const GLuint larger = CreateArray(glm::ivec2(kAtlasPageSize), capacity);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (auto& [id, resident] : _residents) {
        if (Slot& slot = resident.Place; slot.Array == _pageArray) {
            for (int level = 0; level <= kAtlasReductions; ++level) {
                const int side = kAtlasPageSize >> level;
                glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pageArray, level, slot.Layer);
                glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, slot.Layer, 0, 0, side, side);
            }
            slot.Array = larger;
        }
    }
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &_pageArray);
    _pageArray = larger;
    while (_pageCapacity < capacity) {
        _freeLayers.push_back(_pageCapacity++);
    }
}

void TextureStore::Release(const Slot& slot) {
    if (slot.Array == _pageArray) {
        _freeLayers.push_back(slot.Layer);
    } else {
        glDeleteTextures(1, &slot.Array);
    }
}

TextureStore::Slot TextureStore::Acquire(const Texture& texture, std::vector<Upload>& uploads) {
    const auto [entry, isNew] = _residents.try_emplace(texture._id, Resident{.LastFrame = _frame});
    Slot& slot = entry->second.Place;
    const int first = std::exchange(texture._firstChangedRow, 0) / kRowAlignment * kRowAlignment;
    const int end = (std::exchange(texture._endChangedRow, 0) + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    if (isNew) {
        slot = Allocate(texture);
        // A new room needs many pages at once; decoding them side by side keeps the pause short.
        uploads.push_back({slot, 0, std::async(std::launch::async, ReadLevels, &texture, 0, texture.Size().y)});
    } else if (first < end) {
        uploads.push_back({slot, first, std::async(std::launch::deferred, ReadLevels, &texture, first, end)});
    }
    return slot;
}

TextureStore::Slot TextureStore::Allocate(const Texture& texture) {
    if (!IsPage(texture)) {
        return {CreateArray(texture.Size(), 1), 0};
    }
    const Slot slot{_pageArray, _freeLayers.back()};
    _freeLayers.pop_back();
    return slot;
}

}  // namespace Engine
