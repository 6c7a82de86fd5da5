#pragma once

namespace Gameplay {

/// What a tile of a floor is: `Nothing` is wall, `Empty` is corridor. Saves hold the numbers.
enum class EMapTileType {
    Nothing = 0,
    Empty = 1,
    Entrance = 2,
    Exit = 3,
    Fight = 4,
    Healing = 5,
    Bossfight = 6,
    Shredder = 7,
    Gambling = 8,
    FortuneTeller = 9,
    Abyss = 10,
    HardFight = 11,
    UpgradeSmith = 12,
    PerkReward = 13,
    Alchemist = 14,
    MysteryClawMachine = 15,
    KeeperLair = 16,
    KeeperFight = 17,
};

/// The character of a floor, which steers what may follow it. Saves hold the numbers.
enum class EMapType {
    None = 0,
    Fight = 1,
    Rest = 2,
    Bossfight = 3,
};

enum class EGamblingMachineType {
    Pachinko = 0,
    LuckyWheel = 1,
    SlotMachine = 2,
};

}  // namespace Gameplay
