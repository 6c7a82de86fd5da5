#include <cstdlib>

#include "engine/core/files.h"
#include "platforms/settings/settings_data.h"

using Platforms::SettingsData;

/// Any bytes are refused, or give settings with a usable frame rate that read back as they were written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SettingsData settings;
    try {
        settings = SettingsData::FromJson(Engine::AsText({data, size}), {});
    } catch (const std::exception&) {
        return 0;
    }
    const std::string json = settings.ToJson();
    if (settings.FpsSetting < 1 || SettingsData::FromJson(json, {}).ToJson() != json) {
        std::abort();
    }
    return 0;
}
