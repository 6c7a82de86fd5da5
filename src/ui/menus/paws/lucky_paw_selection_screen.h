#pragma once

#include <vector>

#include "ui/menus/menu_screen.h"

namespace UI {

class ItemSelectionButton;
class ItemSelectionPopup;

/// The last step before a run: the paws to take along, for a fighter that has won before.
class LuckyPawSelectionScreen final : public MenuScreen {
    REFLECT(LuckyPawSelectionScreen, MenuScreen);

public:
    Engine::Ref<UI::ItemSelectionPopup> ItemSelectionPopup;
    Engine::Ref<ExposedButton> StartButton;
    std::vector<Engine::Ref<ItemSelectionButton>> LuckyPawSlots;
    Engine::Ref<Engine::SceneObject> LockedOverlay;
    Engine::Ref<Engine::SceneObject> PawDisplay;

    void Init() override;
    void OnLayerSelected() override;

protected:
    void Update() override;

private:
    void BindSlots();
    void StartRun() const;

    bool _isInitialized = false;
    bool _pawsUnlocked = false;
    int _lastSelectedSlot = 0;
};

}  // namespace UI
