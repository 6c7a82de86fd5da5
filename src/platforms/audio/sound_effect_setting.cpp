/*
 * Registers the fields of a sound effect; neither Clip nor Clips is marked Required, as RandomClip
 * decides which of the two is read.
 */
#include "platforms/audio/sound_effect_setting.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace Platforms {

FIELDS(SoundEffectSetting) {
    FIELD(Clip);
    FIELD(RandomClip);
    FIELD(Clips);
    FIELD(Group);
    FIELD(Priority);
    FIELD(Volume);
    FIELD(Pitch);
    FIELD(UseTimescaleAsPitch);
    FIELD(Is2DSound);
    FIELD(VolumeRolloff);
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(CustomRolloff);
}

}  // namespace Platforms
