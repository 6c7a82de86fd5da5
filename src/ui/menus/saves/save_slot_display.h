#pragma once

#include "engine/core/event.h"
#include "ui/widgets/exposed_button.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Gameplay {
class GameData;
}  // namespace Gameplay

namespace UI {

class SaveInformationDisplay;
class SelectSaveSlotScreen;

/// One save slot, with a summary of its run. The whole of it is a button.
class SaveSlotDisplay final : public ExposedButton {
    REFLECT(SaveSlotDisplay, ExposedButton);

public:
    /// Raised with the run that is about to be deleted.
    static inline Engine::Event<const Gameplay::GameData&> OnGameDeleted;

    Engine::Ref<SaveInformationDisplay> SaveInfoDisplay;
    Engine::Ref<ExposedButton> DeleteButton;
    Engine::Ref<Engine::SceneObject> EmptyDisplay;
    Engine::Ref<Engine::Label> EmptyLabel;
    bool AlwaysHideDeleteButton = false;

    /// Without `data` the slot is empty. Without `parentScreen` it only displays, and leaves its clicks to be polled.
    void Init(SelectSaveSlotScreen* parentScreen, int slot, const Gameplay::GameData* data);
    bool IsEmpty() const { return _isEmpty; }

protected:
    void LateUpdate() override;

private:
    void UpdateVisibility() const;
    void Delete();
    void OnPreDeleteSave() const;

    Engine::Ref<SelectSaveSlotScreen> _parent;
    int _slot = 0;
    bool _isEmpty = true;
};

}  // namespace UI
