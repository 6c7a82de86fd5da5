#pragma once

#include <memory>
#include <vector>

#include "ui/menus/menu_screen.h"

namespace Gameplay {
class GameData;
}  // namespace Gameplay

namespace UI {

class CharacterSelectionScreen;
class SaveSlotDisplay;

/// Offers the three save slots.
class SelectSaveSlotScreen final : public MenuScreen {
    REFLECT(SelectSaveSlotScreen, MenuScreen);

public:
    static constexpr int kSlotCount = 3;

    Engine::Ref<UI::CharacterSelectionScreen> CharacterSelectionScreen;
    Engine::Ref<SaveSlotDisplay> SlotTemplate;
    Engine::Ref<Engine::SceneObject> SlotContainer;

    /// Reads a slot's run without making it the active one. One that does not load is logged, and null.
    static std::shared_ptr<Gameplay::GameData> PeekAt(int slot);

    /// Slot 1 first.
    const std::vector<Engine::Ref<SaveSlotDisplay>>& Slots() const { return _saveSlots; }

    void Init() override;
    void BackButtonClicked() override;
    void OnLayerSelected() override;
    /// Continues the slot's run.
    static void LoadSave(int slot);
    /// Sets up a new run in the slot.
    void ProceedToCharacterSelection(int slot) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReloadSlot(int slot);

    std::vector<Engine::Ref<SaveSlotDisplay>> _saveSlots;
    bool _shouldSelect = false;
};

}  // namespace UI
