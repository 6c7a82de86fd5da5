/*
 * Registers the fields of layers, pieces and playlists, where a layer must name its clip and a
 * piece its layers.
 */
#include "platforms/audio/music_setting.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace Platforms {

FIELDS(MusicLayer) {
    FIELD(Clip).Required();
    FIELD(Group);
    FIELD(Volume);
}

FIELDS(MusicSetting) {
    FIELD(Layers).Required();
}

FIELDS(PlaylistSetting) {
    FIELD(MusicTracks);
}

}  // namespace Platforms
