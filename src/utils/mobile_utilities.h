#pragma once

#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace Utils {

struct MobileUtilities {
    /// In pixels, with the keyboard's own input line if asked. The desktops this runs on have no such keyboard.
    static int GetKeyboardHeight(bool /*includeInput*/) { return 0; }
    static float GetKeyboardHeightRatio(bool includeInput) {
        return Engine::Clamp01(static_cast<float>(GetKeyboardHeight(includeInput)) / Engine::Screen::Size().y);
    }
};

}  // namespace Utils
