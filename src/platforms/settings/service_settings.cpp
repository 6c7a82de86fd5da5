#include "platforms/settings/service_settings.h"

#include "engine/assets/fields.h"

namespace Platforms {

FIELDS(ServiceSettings) {
    FIELD(NewsAddress);
    FIELD(ReportHost);
    FIELD(ReportProjectId);
    FIELD(CloudFolder);
    FIELD(WelcomeAchievementId);
    FIELD(AchievementIds);
}

}  // namespace Platforms
