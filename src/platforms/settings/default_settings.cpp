/*
 * Registers the asset's fields, of which only the platform is mandatory.
 */
#include "platforms/settings/default_settings.h"

#include "engine/assets/fields.h"

namespace Platforms {

FIELDS(DefaultSettings) {
    FIELD(Platform).Required();
    FIELD(Settings);
}

}  // namespace Platforms
