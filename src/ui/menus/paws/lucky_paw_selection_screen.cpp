/*
 * Fills the lucky paws of the coming run and starts it. Init reads from the progress whether the
 * fighter in Runtime::ActiveSaveSettings has completed a run, and shows either the paw slots or
 * the locked overlay. The slots share one popup and one list of candidates, and Update leaves
 * input alone while that popup is open. StartRun copies the slots' choices into the active save
 * settings before it loads the main scene, so those settings and their fighter must be set before
 * Init.
 */
#include "ui/menus/paws/lucky_paw_selection_screen.h"

#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "ui/menus/paws/item_selection_button.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

using Platforms::Runtime;

FIELDS(LuckyPawSelectionScreen) {
    FIELD(ItemSelectionPopup).Required();
    FIELD(StartButton).Required();
    FIELD(LuckyPawSlots).Required();
    FIELD(LockedOverlay).Required();
    FIELD(PawDisplay).Required();
}

void LuckyPawSelectionScreen::Init() {
    _pawsUnlocked =
        Runtime::Progress->ProgressData.GetHighScores(Runtime::ActiveSaveSettings->Fighter).HasCompletedARun();
    LockedOverlay->SetActive(!_pawsUnlocked);
    PawDisplay->SetActive(_pawsUnlocked);
    // The exchange yields the old flag, so the slots are bound on the first Init only; later calls
    // keep the slots' bindings.
    if (!std::exchange(_isInitialized, true)) {
        BindSlots();
    }
    for (ItemSelectionButton* slot : LuckyPawSlots) {
        // Either way its caption is written again, since the language may have changed.
        _pawsUnlocked ? slot->UpdateItem() : slot->ClearItem();
    }
    OnLayerSelected();
}

void LuckyPawSelectionScreen::OnLayerSelected() {
    if (!NavigationLayer::IsFocusInUse()) {
        return;
    }
    if (_pawsUnlocked) {
        LuckyPawSlots.at(_lastSelectedSlot)->Select();
    } else {
        StartButton->Select();
    }
}

void LuckyPawSelectionScreen::Update() {
    if (ItemSelectionPopup->IsShown()) {
        return;
    }
    MenuScreen::Update();
    for (int i = 0; i < std::ssize(LuckyPawSlots); ++i) {
        if (LuckyPawSlots[i]->IsSelected()) {
            // Stays at the last slot when focus moves on to the start button, so OnLayerSelected
            // can return to it.
            _lastSelectedSlot = i;
        }
    }
    if (StartButton->Clicked()) {
        StartRun();
    }
}

void LuckyPawSelectionScreen::BindSlots() {
    Gameplay::ItemList candidates;
    for (const Gameplay::FighterSetting* fighter : Runtime::Configuration->Fighters) {
        // Fighters without a reward paw, or with one still locked, add nothing to the choice.
        if (fighter->RewardPaw && !fighter->RewardPaw->IsLocked()) {
            candidates.push_back(fighter->RewardPaw->GenerateData());
        }
    }
    for (ItemSelectionButton* slot : LuckyPawSlots) {
        slot->Init(ItemSelectionPopup, candidates, nullptr);
    }
    LinkInARow(LuckyPawSlots);
}

void LuckyPawSelectionScreen::StartRun() const {
    Platforms::PawList& paws = Runtime::ActiveSaveSettings->LuckyPaws;
    // Paws from an earlier choice must not pile up. Empty slots are skipped, so a paw, a gap and
    // another paw give a list of two.
    paws.clear();
    for (const ItemSelectionButton* slot : LuckyPawSlots) {
        if (slot->SelectedItem()) {
            paws.push_back(slot->SelectedItem()->Setting);
        }
    }
    Engine::Scenes::Load("MainScene");
}

}  // namespace UI
