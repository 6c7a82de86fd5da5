#include <cstdlib>

#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_game_data.h"
#include "platforms/runtime.h"

using Platforms::PersistentGameData;

/// Any bytes are refused, or give a record that can be repaired, merged, and written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Gameplay::GameConfiguration kConfiguration;
    Platforms::Runtime::Configuration = &kConfiguration;

    std::optional<PersistentGameData> progress;
    try {
        progress = PersistentGameData::FromByteArray({data, size});
    } catch (const std::exception&) {
        return 0;
    }
    if (progress) {
        const PersistentGameData loaded = *progress;
        progress->PostLoad();
        const std::string json = PersistentGameData::MergeGameData(&*progress, &loaded, false).ToJson();
        if (PersistentGameData::FromJson(json).value().ToJson() != json) {
            std::abort();
        }
    }
    return 0;
}
