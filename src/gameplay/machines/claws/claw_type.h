#pragma once

namespace Gameplay {

/// Saves hold these numbers.
enum class EClawType {
    Normal = 0,
    Magnet = 1,
    Tentacle = 2,
    Harpoon = 3,
    AntiGravity = 4,
    Slingshot = 5,
    StickyCane = 6,
    Propeller = 7,
};

}  // namespace Gameplay
