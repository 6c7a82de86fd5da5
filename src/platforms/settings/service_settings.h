#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Platforms {

/// Where the services around the game live, and what they call things.
class ServiceSettings final : public Engine::Asset {
    REFLECT(ServiceSettings, Engine::Asset);

public:
    std::string NewsAddress;  ///< Without one, no news is fetched.
    std::string ChatAddress;  ///< A button that leads to an empty address is not shown.
    std::string PhoneVersionAddress;
    std::string CloudFolder;  ///< Shared by all installations of one player; relative to the data folder.
    std::string WelcomeAchievementId;
    std::vector<std::string> AchievementIds;  ///< The first is that of `EAchievement` 1.
};

}  // namespace Platforms
