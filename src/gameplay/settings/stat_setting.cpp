/*
 * Binds the content fields of a stat's display settings; name and stat are mandatory.
 */
#include "gameplay/settings/stat_setting.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(StatSetting) {
    FIELD(Icon);
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(Stat).Required();
    FIELD(TextColor);
    FIELD(TextHoverColor);
}

}  // namespace Gameplay
