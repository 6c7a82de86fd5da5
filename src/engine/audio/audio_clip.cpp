/*
 * Adds the `.ogg` files below the library's `audio` folder as clips, and measures a clip only when
 * its length is first asked for.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr float kLongestUnstreamedSeconds = 8.0f;

void AddClips(ContentLibrary& library) {
    const std::filesystem::path folder = library.Folder() / "audio";
    // With an error code, a missing folder yields an empty loop instead of an exception.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noSuchFolder)) {
        if (entry.path().extension() == ".ogg") {
            // `audio/ui/click.ogg` is named `ui/click`.
            library.Add(entry.path().lexically_relative(folder).replace_extension().generic_string(),
                        std::make_unique<AudioClip>(entry.path()));
        }
    }
}

[[maybe_unused]] const bool kRegistered = ContentLibrary::AddSource(&AddClips);

}  // namespace

FIELDS(AudioClip) {}

float AudioClip::Length() const {
    if (!_length) {
        // Stored before the file is opened, so an unreadable one keeps 0 and is not tried again.
        _length = 0.0f;
        Log::Guarded([this] { _length = OggStream(_file).Seconds(); });
    }
    return *_length;
}

bool AudioClip::IsStreamed() const {
    return Length() > kLongestUnstreamedSeconds;
}

}  // namespace Engine
