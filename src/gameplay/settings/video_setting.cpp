/*
 * Binds a video entry's fields, which content may give by position.
 */
#include "gameplay/settings/video_setting.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(VideoSetting) {
    fields.Positional();
    FIELD(Type).Required();
    FIELD(Clip);
}

}  // namespace Gameplay
