#pragma once

#include "engine/core/guid.h"

namespace Mobile {

class GlobalUniqueDeviceId {
public:
    static constexpr const char* DEVICE_ID_KEY = "DeviceId";

    /// This installation's identifier, made on first use and kept in the preferences.
    static Engine::Guid GetDeviceId();
};

}  // namespace Mobile
