/*
 * Returns the stored identifier if it parses; otherwise a new one is made and saved at once, which
 * also replaces an unreadable entry.
 */
#include "mobile/services/global_unique_device_id.h"

#include "engine/app/preferences.h"

namespace Mobile {

Engine::Guid GlobalUniqueDeviceId::GetDeviceId() {
    if (const std::optional<Engine::Guid> stored = Engine::Guid::Parse(Engine::Preferences::GetString(DEVICE_ID_KEY))) {
        return *stored;
    }
    const Engine::Guid id = Engine::Guid::New();
    Engine::Preferences::SetString(DEVICE_ID_KEY, id.ToString());
    Engine::Preferences::Save();
    return id;
}

}  // namespace Mobile
