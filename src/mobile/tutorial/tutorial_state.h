/*
 * Gives each tutorial step a fixed number. The numbers follow no teaching order; that comes from
 * the chains in tutorial_steps.cpp.
 */
#pragma once

namespace Mobile {

/// The steps of the touch tutorial. Settings and progress store these numbers.
enum class TutorialState {
    None = 0,
    MapMovement = 1,
    ClawMovement = 2,
    ClawDrop = 3,
    // This step and WaitForSecondFightCycle have no hint, so nothing is shown during them.
    WaitForFightCycle = 4,
    SideButtonInventory = 5,
    SideButtonClawmachine = 6,
    SideButtonDungeon = 7,
    Popup = 8,
    PopupReward = 9,
    ClawmachineOverview = 10,
    DungeonOverview = 11,
    WaitForSecondFightCycle = 12,
    ClawDropQuestion = 13,
    Recycle = 14,
    Upgrade = 15,
    Alchemist = 16,
    PopupTapItem = 17,
    PopupSwapList = 18,
    PopupTapPerk = 19,
    PopupCloseRequest = 20,
    ClawmachineOverviewTapItem = 21,
    ClawmachineOverviewCloseRequest = 22,
    DungeonOverviewTapItem = 23,
    DungeonOverviewCloseRequest = 24,
    AlchemistTapItem = 25,
    AlchemistChangeMaterialPreview = 26,
    AlchemistRequestAction = 27,
    UpgradeTapItem = 28,
    UpgradeRequestAction = 29,
    RecycleTapItem = 30,
    RecycleRequestAction = 31,
    FortuneTeller = 32,
    FortuneTellerTapItem = 33,
    FortuneTellerRequestAction = 34,
    PopupRewardTapItem = 35,
    PopupRewardTapItemInfo = 36,
    PopupRewardCloseItemInfo = 37,
    PopupRewardRequestAction = 38,
    // Taught between RecycleTapItem (30) and RecycleRequestAction (31) despite its number. A new
    // step likewise takes the next free number, since renumbering would give saved steps another
    // meaning.
    RecycleReturnItem = 39,
};

}  // namespace Mobile
