#pragma once

#include "engine/assets/asset.h"
#include "platforms/platform.h"
#include "platforms/settings/settings_data.h"

namespace Platforms {

/// The options that a new player of one platform starts with.
class DefaultSettings final : public Engine::Asset {
    REFLECT(DefaultSettings, Engine::Asset);

public:
    EPlatform Platform = EPlatform::Unknown;
    SettingsData Settings;
};

}  // namespace Platforms
