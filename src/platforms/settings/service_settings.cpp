/*
 * Registers every member of `ServiceSettings` as an asset field; none of them is marked as
 * required.
 */
#include "platforms/settings/service_settings.h"

#include "engine/assets/fields.h"

namespace Platforms {

FIELDS(ServiceSettings) {
    FIELD(NewsAddress);
    FIELD(ChatAddress);
    FIELD(PhoneVersionAddress);
    FIELD(CloudFolder);
    FIELD(WelcomeAchievementId);
    FIELD(AchievementIds);
}

}  // namespace Platforms
