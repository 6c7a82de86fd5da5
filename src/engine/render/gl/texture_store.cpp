/*
 * Copies textures to the graphics card when a frame first needs them and drops them after long
 * disuse. Each `Prepare` counts as one frame: it marks what is in use, frees idle entries, makes
 * room for new pages, then finds a slot for each texture and waits for pixels still loading.
 * Page-sized textures share the layers of one growing array, while the others own an array each.
 * `Preload` starts loads ahead of time, and each `Prepare` takes in at most one that has finished
 * by itself.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <future>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr std::uint64_t kIdleFramesBeforeRelease = 300;
/// A page array for what the first screens need, made before there is anything to copy into a larger one.
constexpr int kFewestPages = 4;

bool IsPage(const Texture& texture) {
    return texture.Size() == glm::ivec2(kAtlasPageSize);
}

// Leaves the new array bound, which `GrowPageArray` relies on for its copies.
GLuint CreateArray(glm::ivec2 size, int layers) {
    GLuint array = 0;
    glGenTextures(1, &array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return array;
}

void UploadRows(const TextureStore::Slot& slot, const Bitmap& pixels, int firstRow, int endRow) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, slot.Array);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, firstRow, slot.Layer, pixels.Width(), endRow - firstRow, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.At(0, firstRow));
}

}  // namespace

void TextureStore::Upload::Finish() {
    // Blocks until the loader is done, and rethrows here whatever it threw.
    const Bitmap pixels = Pixels.get();
    UploadRows(Place, pixels, 0, pixels.Height());
}

TextureStore::~TextureStore() {
    for (const auto& [id, resident] : _residents) {
        Release(resident.Place);
    }
    glDeleteTextures(1, &_pageArray);
}

std::vector<TextureStore::Slot> TextureStore::Prepare(const std::vector<const Texture*>& textures) {
    ++_frame;
    // Marking comes before freeing, so that nothing this frame needs is let go of.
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
    // Must come before the first slot is handed out: growing replaces the page array, and slots
    // copied earlier would still name the deleted one.
    MakeRoomForPages(missingPages);

    std::vector<Upload> uploads;
    std::vector<Slot> slots;
    slots.reserve(textures.size());
    for (const Texture* texture : textures) {
        slots.push_back(Acquire(*texture, uploads));
    }
    // The loop above has started every load, so the others can go on while the first is awaited.
    for (Upload& upload : uploads) {
        Log::Guarded([&] { upload.Finish(); });
    }
    TakeOnePreloaded();
    return slots;
}

void TextureStore::Preload(const std::vector<const Texture*>& textures) {
    for (const Texture* texture : textures) {
        if (const auto resident = _residents.find(texture->_id); resident != _residents.end()) {
            // Kept as if it had been drawn, lest it be let go of just before it shows.
            resident->second.LastFrame = _frame;
        } else if (texture->_load && !IsPage(*texture) && !_preloads.contains(texture->_id)) {
            _preloads.emplace(texture->_id, Preloading{.Size = texture->Size(),
                                                       .Pixels = std::async(std::launch::async, texture->_load)});
        }
    }
}

void TextureStore::TakeOnePreloaded() {
    // Making room for a large texture costs a few milliseconds in software, so one a frame.
    const auto ready = std::ranges::find_if(_preloads, [](const auto& entry) {
        // A zero wait only asks whether the result is there.
        return entry.second.Pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready == _preloads.end()) {
        return;
    }
    Upload upload{.Place = Allocate(ready->second.Size), .Pixels = std::move(ready->second.Pixels)};
    _residents[ready->first] = {.Place = upload.Place, .LastFrame = _frame};
    _preloads.erase(ready);
    Log::Guarded([&] { upload.Finish(); });
}

void TextureStore::MakeRoomForPages(int count) {
    // Anything but a page counts as used in this frame and so is never picked: freeing it would
    // yield no layer.
    const auto idleSince = [&](const auto& entry) {
        return entry.second.Place.Array == _pageArray ? entry.second.LastFrame : _frame;
    };
    // Pages not in this frame give up their layers, longest unused first, before the array is made
    // to grow.
    while (std::ssize(_freeLayers) < count) {
        const auto oldest = std::ranges::min_element(_residents, {}, idleSince);
        if (oldest == _residents.end() || idleSince(*oldest) == _frame) {
            break;
        }
        Release(oldest->second.Place);
        _residents.erase(oldest);
    }
    // With 4 layers, none free and 1 lacking, the new capacity is max(5, 8, 4) = 8. A first call
    // that needs 2 gets 4.
    if (const int lacking = count - static_cast<int>(_freeLayers.size()); lacking > 0) {
        // Growing copies every page, which costs more than a frame's drawing in software: seldom, then.
        GrowPageArray(std::max({_pageCapacity + lacking, 2 * _pageCapacity, kFewestPages}));
    }
}

void TextureStore::GrowPageArray(int capacity) {
    const GLuint larger = CreateArray(glm::ivec2(kAtlasPageSize), capacity);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    for (auto& [id, resident] : _residents) {
        if (Slot& slot = resident.Place; slot.Array == _pageArray) {
            // Each page keeps its layer number, so only the array's name changes in its slot and
            // the free list stays valid.
            glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pageArray, 0, slot.Layer);
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, slot.Layer, 0, 0, kAtlasPageSize, kAtlasPageSize);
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
    // Taking the changed rows also clears them, so they are uploaded once. A new texture needs no
    // range, as all of it is uploaded.
    const int first = std::exchange(texture._firstChangedRow, 0);
    const int end = std::exchange(texture._endChangedRow, 0);
    if (isNew) {
        slot = Allocate(texture);
    }
    // A preload still under way is taken over and waited for, rather than loaded a second time.
    if (const auto preload = _preloads.find(texture._id); isNew && preload != _preloads.end()) {
        uploads.push_back({slot, std::move(preload->second.Pixels)});
        _preloads.erase(preload);
    } else if (isNew && texture._load) {
        uploads.push_back({slot, std::async(std::launch::async, texture._load)});
    } else if (isNew) {
        UploadRows(slot, texture._pixels, 0, texture.Size().y);
    } else if (first < end) {
        UploadRows(slot, texture._pixels, first, end);
    }
    return slot;
}

TextureStore::Slot TextureStore::Allocate(Vec2Int size) {
    return {CreateArray(size, 1), 0};
}

TextureStore::Slot TextureStore::Allocate(const Texture& texture) {
    if (!IsPage(texture)) {
        return Allocate(texture.Size());
    }
    // `MakeRoomForPages` has seen to it that a layer is free, so the list is not empty here.
    const Slot slot{_pageArray, _freeLayers.back()};
    _freeLayers.pop_back();
    return slot;
}

}  // namespace Engine
