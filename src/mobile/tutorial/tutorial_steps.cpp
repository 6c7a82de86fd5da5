/*
 * Holds the tutorial as data: a table with the text, kind, place and action of each hint, and the
 * chains that put the steps of a screen in order. ChainOf leads from a screen to its steps, and
 * HintOf from a step to what is shown for it. CompanionOf links the introduction of a screen to
 * the step that points at the button leading there. Everything here is constant once built, so the
 * pointers, references and spans handed out stay valid while the program runs.
 */
#include "mobile/tutorial/tutorial_steps.h"

#include <algorithm>

namespace Mobile {
namespace {

using enum TutorialState;
using enum EHintKind;
using enum EHintPlace;
using Do = ExpectedMobileAction;
using Input = Platforms::InputActionIds;

// A row leaves out its last fields where no action or input is named, and they fall back to None.
// The order of the rows does not affect the teaching order, but a state may have only one row,
// since HintOf returns the first match. Several states may share a key, as the three close
// requests do with "CloseButton". The kind decides on catcher, accept button and tap guide, so
// changing it here changes how the hint behaves and not just its look.
constexpr Hint kHints[] = {
    {MapMovement, "MapMovement", Gesture, Lower, Do::Swipe, Input::MoveClawHorizontal},
    {ClawMovement, "ClawMovement", Gesture, Lower, Do::Swipe, Input::MoveClawHorizontal},
    {ClawDrop, "ClawDrop", Gesture, Lower, Do::Tap, Input::UISubmit},
    {SideButtonInventory, "InventoryButton", Notice, BesideBackpack, Do::Tap},
    {SideButtonClawmachine, "ClawmachineButton", Notice, BesideMachineButton, Do::Tap},
    {SideButtonDungeon, "DungeonButton", Notice, BesideFightButton, Do::Tap},
    {ClawDropQuestion, "ClawDropQuestion", Notice, Center},

    {Popup, "Inventory", Notice, Center},
    {PopupTapItem, "InventoryTapItem", Task, Lower, Do::TapOn},
    {PopupSwapList, "InventorySwapList", Task, Lower, Do::Tap, Input::SelectRightItemList},
    {PopupTapPerk, "InventoryTapPerk", Task, Lower, Do::TapOn},
    {PopupCloseRequest, "CloseButton", Remark, BesideExit, Do::Tap, Input::UICancel},

    {ClawmachineOverview, "ClawmachineOverview", Notice, Center},
    {ClawmachineOverviewTapItem, "ClawmachineOverviewTapItem", Task, Upper, Do::TapOn},
    {ClawmachineOverviewCloseRequest, "CloseButton", Remark, BesideExit, Do::Tap, Input::UICancel},

    {DungeonOverview, "DungeonOverview", Notice, Center},
    {DungeonOverviewTapItem, "DungeonOverviewTapItem", Task, Upper, Do::TapOn},
    {DungeonOverviewCloseRequest, "CloseButton", Remark, BesideExit, Do::Tap, Input::UICancel},

    {PopupReward, "Reward", Notice, Center},
    {PopupRewardTapItem, "RewardTapItem", Task, Lower, Do::Tap, Input::UISubmit},
    {PopupRewardTapItemInfo, "RewardTapItemInfo", Remark, Upper, Do::Tap, Input::ShowItemDetails},
    {PopupRewardCloseItemInfo, "RewardCloseItemInfo", Remark, Lower, Do::Tap, Input::UICancel},
    {PopupRewardRequestAction, "RewardRequestAction", OptionalTask, Upper},

    // Once a preview is filled, its hints sit above it, so that it can be read before it is paid for.
    {Alchemist, "Alchemist", Notice, Center},
    {AlchemistTapItem, "AlchemistTapItem", Task, Lower, Do::Tap},
    {AlchemistChangeMaterialPreview, "AlchemistChangeMaterialPreview", Task, Upper, Do::Tap,
     Input::SelectRightItemList},
    {AlchemistRequestAction, "AlchemistRequestAction", OptionalTask, Upper, Do::Tap},

    {Upgrade, "Upgrade", Notice, Center},
    {UpgradeTapItem, "UpgradeTapItem", Task, Lower, Do::Tap},
    {UpgradeRequestAction, "UpgradeRequestAction", OptionalTask, Upper, Do::Tap},

    {Recycle, "Recycle", Notice, Center},
    {RecycleTapItem, "RecycleTapItem", Task, Lower, Do::Tap},
    {RecycleReturnItem, "RecycleReturnItem", Task, Center, Do::Tap, Input::UISubmit},
    {RecycleRequestAction, "RecycleRequestAction", OptionalTask, Upper, Do::Tap},

    {FortuneTeller, "FortuneTeller", Notice, Center},
    {FortuneTellerTapItem, "FortuneTellerTapItem", Task, Lower, Do::Tap},
    {FortuneTellerRequestAction, "FortuneTellerRequestAction", OptionalTask, Upper, Do::Tap},
};

}  // namespace

const TutorialStateChain* ChainOf(GameState screen) {
    // Built on the first call and never changed afterwards, because callers receive pointers into
    // this vector. A step can be part of a chain without having a row in the table, as
    // WaitForFightCycle is: it holds its place in the order but shows nothing.
    static const std::vector<TutorialStateChain> chains{
        {GameState::Dungeon,
         {ClawMovement, ClawDrop, WaitForFightCycle, SideButtonInventory, SideButtonClawmachine, SideButtonDungeon}},
        {GameState::Popup, {Popup, PopupTapItem, PopupSwapList, PopupTapPerk, PopupCloseRequest}},
        {GameState::ClawMachineOverview,
         {ClawmachineOverview, ClawmachineOverviewTapItem, ClawmachineOverviewCloseRequest}},
        {GameState::DungeonOverview, {DungeonOverview, DungeonOverviewTapItem, DungeonOverviewCloseRequest}},
        {GameState::PopupReward,
         {PopupReward, PopupRewardTapItem, PopupRewardTapItemInfo, PopupRewardCloseItemInfo, PopupRewardRequestAction}},
        {GameState::Alchemist, {Alchemist, AlchemistTapItem, AlchemistChangeMaterialPreview, AlchemistRequestAction}},
        {GameState::Upgrade, {Upgrade, UpgradeTapItem, UpgradeRequestAction}},
        {GameState::Recycle, {Recycle, RecycleTapItem, RecycleReturnItem, RecycleRequestAction}},
        {GameState::FortuneTeller, {FortuneTeller, FortuneTellerTapItem, FortuneTellerRequestAction}},
    };
    // The search stops at the first chain for the screen. A second Dungeon entry in the list would
    // never be found, which is why the touch chain has a function of its own.
    const auto found = std::ranges::find(chains, screen, &TutorialStateChain::Screen);
    return found == chains.end() ? nullptr : &*found;
}

const TutorialStateChain& DungeonTouchChain() {
    // Starts with a step that only waits, so the question about dropping the claw does not appear
    // until that step is over.
    static const TutorialStateChain chain{GameState::Dungeon, {WaitForSecondFightCycle, ClawDropQuestion}};
    return chain;
}

// The result belongs to the Dungeon chain, while the introduction belongs to the chain of another
// screen. Popup, for instance, gives SideButtonInventory, whose hint sits beside the backpack
// button.
TutorialState CompanionOf(TutorialState introduction) {
    switch (introduction) {
        case Popup:
            return SideButtonInventory;
        case ClawmachineOverview:
            return SideButtonClawmachine;
        case DungeonOverview:
            return SideButtonDungeon;
        // The other screens, such as Alchemist or PopupReward, have no step that points at a
        // button leading to them.
        default:
            return None;
    }
}

std::span<const Hint> AllHints() {
    return kHints;
}

const Hint* HintOf(TutorialState state) {
    // Goes through the table row by row, which is cheap at this size. WaitForFightCycle has no
    // row, so the search runs to the end and gives null; callers must check for that unless they
    // know that the state has a hint.
    const Hint* found = std::ranges::find(kHints, state, &Hint::State);
    return found == std::end(kHints) ? nullptr : found;
}

}  // namespace Mobile
