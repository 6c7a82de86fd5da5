/*
 * Builds a row of save slots and leads from them into a saved run or the setup of a new one. Init
 * creates the displays from a template and fills them through PeekAt, and the displays call back
 * into LoadSave or ProceedToCharacterSelection. While the screen is enabled, a remote change to a
 * save refills the matching display. Runtime::ActiveSaveSettings is the shared state: peeking
 * restores it, loading replaces it and going back clears it.
 */
#include "ui/menus/saves/select_save_slot_screen.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_data.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "ui/menus/saves/save_slot_display.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/widgets/navigation_layer.h"
#include "utils/extension_methods.h"

namespace UI {

using Platforms::Runtime;

FIELDS(SelectSaveSlotScreen) {
    FIELD(CharacterSelectionScreen).Required();
    FIELD(SlotTemplate).Required();
    FIELD(SlotContainer).Required();
}

std::shared_ptr<Gameplay::GameData> SelectSaveSlotScreen::PeekAt(int slot) {
    // Loading replaces the run settings, which the screens above this one may be filling in.
    const std::shared_ptr<Platforms::SaveSettings> settings = Runtime::ActiveSaveSettings;
    std::shared_ptr<Gameplay::GameData> run;
    Engine::Log::Guarded([&] {
        const auto loaded = std::make_shared<Gameplay::GameData>();
        Runtime::PlatformHandler->LoadGame(slot, *loaded);
        // Assigned only after the load has succeeded, so a failure leaves null and not a
        // half-filled run.
        run = loaded;
    });
    // Stands outside the guarded block, so the settings come back after a failed load too.
    Runtime::ActiveSaveSettings = settings;
    return run;
}

void SelectSaveSlotScreen::Init() {
    Utils::ExtensionMethods::DestroyAllChildren(*SlotContainer);
    _saveSlots.clear();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Engine::Ref<SaveSlotDisplay> display = Engine::Instantiate(SlotTemplate, SlotContainer);
        // The peeked run lives only until this statement ends, so the display must copy what it
        // shows and not keep the pointer.
        display->Init(this, slot, Runtime::PlatformHandler->HasSave(slot) ? PeekAt(slot).get() : nullptr);
        _saveSlots.push_back(display);
    }
    LinkInARow(_saveSlots);
    // Makes up for an OnLayerSelected that came while there were no slots to select.
    if (_shouldSelect) {
        _saveSlots.front()->Select();
    }
}

void SelectSaveSlotScreen::BackButtonClicked() {
    Show(false);
    Runtime::ActiveSaveSettings = nullptr;
}

void SelectSaveSlotScreen::OnLayerSelected() {
    _shouldSelect = NavigationLayer::IsFocusInUse();
    if (_shouldSelect && !_saveSlots.empty()) {
        _saveSlots.front()->Select();
    }
}

void SelectSaveSlotScreen::LoadSave(int slot) {
    Runtime::ActiveSaveSettings = std::make_shared<Platforms::SaveSettings>(Platforms::SaveSettings{.SaveSlot = slot});
    Engine::Scenes::Load("MainScene");
}

void SelectSaveSlotScreen::ProceedToCharacterSelection(int slot) const {
    CharacterSelectionScreen->InitFromSaveSlot(slot);
}

void SelectSaveSlotScreen::OnEnable() {
    // Dropping an earlier subscription first keeps a repeated enable from reloading a slot twice
    // per update.
    Runtime::PlatformHandler->OnSaveSlotRemotelyUpdated.Unsubscribe(this);
    Runtime::PlatformHandler->OnSaveSlotRemotelyUpdated.Subscribe(this, &SelectSaveSlotScreen::ReloadSlot);
}

void SelectSaveSlotScreen::OnDisable() {
    if (Runtime::PlatformHandler) {
        Runtime::PlatformHandler->OnSaveSlotRemotelyUpdated.Unsubscribe(this);
    }
}

void SelectSaveSlotScreen::ReloadSlot(int slot) {
    // Slots count from 1 and the vector from 0, so slot 3 is at index 2. Before Init the vector is
    // empty and every slot number is turned away.
    if (slot < 1 || slot > std::ssize(_saveSlots)) {
        return;
    }
    if (const std::shared_ptr<Gameplay::GameData> run = PeekAt(slot)) {
        _saveSlots[slot - 1]->Init(this, slot, run.get());
    }
}

}  // namespace UI
