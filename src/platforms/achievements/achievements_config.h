/*
 * Names the fighters, the item and the skin that achievement checks can refer to, so that the code
 * needs no fixed identifiers for them.
 */
#pragma once

#include "engine/assets/asset.h"

namespace Gameplay {
class FighterSetting;
class PickupItemSetting;
class SkinSetting;
}  // namespace Gameplay

namespace Platforms {

/// The content that achievements are about.
class AchievementsConfig final : public Engine::Asset {
    REFLECT(AchievementsConfig, Engine::Asset);

public:
    // The references start out null, and the check for unlocked fighters passes over a fighter
    // that has stayed so.
    const Gameplay::FighterSetting* Captive = nullptr;
    const Gameplay::FighterSetting* Gambler = nullptr;
    const Gameplay::FighterSetting* Seer = nullptr;
    const Gameplay::FighterSetting* Keeper = nullptr;
    const Gameplay::PickupItemSetting* Pearl = nullptr;
    const Gameplay::SkinSetting* KeeperDuelSkin = nullptr;
    const Gameplay::FighterSetting* Transmuter = nullptr;
    const Gameplay::FighterSetting* Tinker = nullptr;
};

}  // namespace Platforms
