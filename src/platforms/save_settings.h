#pragma once

#include <vector>

#include "gameplay/run/game_mode.h"

namespace Gameplay {
class FighterSetting;
class PickupItemSetting;
class SkinSetting;
class StartConfiguration;
}  // namespace Gameplay

namespace Platforms {

/// The choices for the run that is being set up or played.
class SaveSettings {
public:
    int SaveSlot = 0;  ///< Negative for a run without a slot.
    Gameplay::EGameMode Mode = Gameplay::EGameMode::Normal;
    int DifficultyLevel = 0;
    const Gameplay::StartConfiguration* Deck = nullptr;
    const Gameplay::FighterSetting* Fighter = nullptr;
    const Gameplay::SkinSetting* Skin = nullptr;
    std::vector<const Gameplay::PickupItemSetting*> LuckyPaws;
    std::vector<const Gameplay::PickupItemSetting*> ExtraPerks;
};

}  // namespace Platforms
