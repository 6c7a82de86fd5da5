/*
 * Names what a run can be showing, screens and overlays alike, as numbered values shared by the
 * code that derives the state and the code that reacts to it.
 */
#pragma once

namespace Mobile {

/// What a run is showing.
enum class GameState {
    None = 0,
    Paused = 1,
    Popup = 2,
    PopupReward = 3,
    GameOver = 4,
    RunEnd = 5,
    Map = 6,
    Dungeon = 7,
    Dialogue = 8,
    Pachinko = 9,
    Tumbler = 10,
    Upgrade = 11,
    Recycle = 12,
    Alchemist = 13,
    ClawMachineOverview = 14,
    DungeonOverview = 15,
    ItemDetail = 16,
    FortuneTeller = 17,
    SlotMachine = 18,
    LuckyWheel = 19,
    Compendium = 20,
    FortuneTellerChoice = 21,
    SecretDoor = 22,
};

}  // namespace Mobile
