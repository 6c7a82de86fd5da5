/*
 * Shows one save slot as either empty or a run's summary, and turns clicks into loading, deleting
 * or starting a run. Init sets the state, and LateUpdate refreshes what is visible before it looks
 * at clicks. With a parent screen the slot acts by itself; without one it stops after the refresh.
 */
#include "ui/menus/saves/save_slot_display.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "gameplay/run/game_data.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/input/control_scheme.h"
#include "platforms/runtime.h"
#include "ui/menus/saves/save_information_display.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "utils/loca_helper.h"

namespace UI {

using Platforms::Runtime;

FIELDS(SaveSlotDisplay) {
    FIELD(SaveInfoDisplay).Required();
    FIELD(DeleteButton).Required();
    FIELD(EmptyDisplay).Required();
    FIELD(EmptyLabel).Required();
    FIELD(AlwaysHideDeleteButton);
}

void SaveSlotDisplay::Init(SelectSaveSlotScreen* parentScreen, int slot, const Gameplay::GameData* data) {
    _parent = parentScreen;
    _slot = slot;
    _isEmpty = data == nullptr;
    EmptyLabel->SetText(
        Utils::LocaHelper::GetTranslation("StartMenu/SaveSlot", {{"Slotnumber", std::to_string(slot)}}));
    if (data) {
        SaveInfoDisplay->Init(*data);
    }
    UpdateVisibility();
}

void SaveSlotDisplay::LateUpdate() {
    ExposedButton::LateUpdate();
    UpdateVisibility();
    if (!_parent) {
        return;
    }
    // Asked before the slot's own click, so that one press cannot both delete the save and load
    // it.
    if (DeleteButton->Clicked(true, Selected)) {
        Delete();
    } else if (Clicked(true, Selected)) {
        if (_isEmpty) {
            _parent->ProceedToCharacterSelection(_slot);
        } else {
            SelectSaveSlotScreen::LoadSave(_slot);
        }
    }
}

void SaveSlotDisplay::UpdateVisibility() const {
    EmptyDisplay->SetActive(_isEmpty);
    SaveInfoDisplay->Owner().SetActive(!_isEmpty);
    // With a gamepad only the selected slot offers deletion; otherwise each filled slot does.
    const bool isInReach = !Platforms::UsesGamepad() || Selected;
    DeleteButton->Owner().SetActive(!AlwaysHideDeleteButton && !_isEmpty && isInReach);
}

void SaveSlotDisplay::Delete() {
    // Has to come before the deletion, since the listeners are given the run read from the save.
    OnPreDeleteSave();
    Runtime::PlatformHandler->DeleteSave(_slot);
    // Asks the platform again instead of assuming success, so a save that is still there stays on
    // display.
    _isEmpty = !Runtime::PlatformHandler->HasSave(_slot);
    UpdateVisibility();
}

void SaveSlotDisplay::OnPreDeleteSave() const {
    if (const std::shared_ptr<Gameplay::GameData> run = SelectSaveSlotScreen::PeekAt(_slot)) {
        // Guarded, so that a failing listener does not keep Delete from going on.
        Engine::Log::Guarded([&run] { OnGameDeleted.Raise(*run); });
    }
}

}  // namespace UI
