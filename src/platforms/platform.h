#pragma once

namespace Platforms {

enum class EPlatform {
    Unknown = 0,
    Windows = 1,
    Mac = 2,
    Linux = 3,
    Android = 5,
    IPhonePlayer = 6,
    IPhonePlayerArcade = 7
};

/// The game only ever switches between `Mouse` and `Gamepad`; `Keyboard` is treated like `Mouse`.
enum class EControlScheme { Mouse = 0, Keyboard = 1, Gamepad = 2 };

struct EPlatformExtensions {
    /// Equality, except that the arcade iPhone also counts as an iPhone.
    static constexpr bool Is(EPlatform current, EPlatform target) {
        return current == target || (current == EPlatform::IPhonePlayerArcade && target == EPlatform::IPhonePlayer);
    }
    static constexpr bool IsNot(EPlatform current, EPlatform target) { return !Is(current, target); }
    static constexpr bool IsPhone(EPlatform current) {
        return Is(current, EPlatform::Android) || Is(current, EPlatform::IPhonePlayer);
    }
};

}  // namespace Platforms
