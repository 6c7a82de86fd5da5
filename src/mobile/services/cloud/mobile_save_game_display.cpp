/*
 * Fills one card with a run, its slot and its local modification time, and turns button clicks
 * into the `Clicked` event. The selection has no field of its own: the active flag of the selected
 * visual is the state.
 */
#include "mobile/services/cloud/mobile_save_game_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "ui/menus/saves/save_slot_display.h"

namespace Mobile {

FIELDS(MobileSaveGameDisplay) {
    FIELD(_display).Required();
    FIELD(_modifiedTimeText).Required();
    FIELD(_cloudVisual).Required();
    FIELD(_button).Required();
    FIELD(_selectedVisual).Required();
}

void MobileSaveGameDisplay::SetDescription(const std::shared_ptr<Gameplay::GameData>& run,
                                           Engine::DateTime modifiedTime, int slot, bool isCloud) {
    _display->AlwaysHideDeleteButton = true;
    // Only a bare pointer is passed and the card keeps no share in the run, so its lifetime rests
    // with the caller.
    _display->Init(nullptr, slot, run.get());
    _modifiedTimeText->SetText(modifiedTime.ToLocal().ToString());
    _cloudVisual->SetActive(isCloud);
}

bool MobileSaveGameDisplay::IsSelected() const {
    return _selectedVisual->IsActiveSelf();
}

void MobileSaveGameDisplay::SetIsSelected(bool isSelected) {
    _selectedVisual->SetActive(isSelected);
}

void MobileSaveGameDisplay::Update() {
    if (_button->Clicked(true, true)) {
        Clicked.Raise();
    }
}

}  // namespace Mobile
