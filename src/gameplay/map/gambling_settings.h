#pragma once

#include "engine/assets/reflect.h"
#include "engine/render/sprite.h"
#include "gameplay/items/item_reward.h"
#include "platforms/achievements/achievement.h"

namespace Gameplay {

class FighterSetting;

enum class ESlotMachineReward { Coins = 0, Item = 1, Jackpot = 2, Loss = 3, UnlockCharacter = 4 };

enum class ELuckyWheelReward { Item = 0 };

/// One symbol on the slot machine's reels, and what three of it pay.
struct SlotMachineSymbolSetting {
    REFLECT_STRUCT(SlotMachineSymbolSetting);

    ESlotMachineReward Reward = ESlotMachineReward::Coins;
    ItemReward Item;
    const FighterSetting* Character = nullptr;
    Platforms::EAchievement UnlockAchievement{};
    const Engine::Sprite* Symbol = nullptr;
    float Probability = 1.0f;
};

/// One slice of the lucky wheel.
struct LuckyWheelSliceSetting {
    REFLECT_STRUCT(LuckyWheelSliceSetting);

    ELuckyWheelReward Reward = ELuckyWheelReward::Item;
    ItemReward Item;
    const Engine::Sprite* Symbol = nullptr;
};

}  // namespace Gameplay
