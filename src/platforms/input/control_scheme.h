#pragma once

#include "platforms/runtime.h"

namespace Platforms {

/// The player points at things, with the mouse or a finger.
inline bool UsesMouse() {
    return Runtime::CurrentControlScheme == EControlScheme::Mouse;
}

inline bool UsesGamepad() {
    return Runtime::CurrentControlScheme == EControlScheme::Gamepad;
}

}  // namespace Platforms
