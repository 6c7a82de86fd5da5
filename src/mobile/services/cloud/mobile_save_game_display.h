#pragma once

#include <memory>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Gameplay {
class GameData;
}

namespace UI {
class ExposedButton;
class SaveSlotDisplay;
}  // namespace UI

namespace Mobile {

/// One version of a run, as a card of the conflict chooser.
class MobileSaveGameDisplay final : public Engine::Component {
    REFLECT(MobileSaveGameDisplay, Engine::Component);

public:
    Engine::Event<> Clicked;

    /// `modifiedTime` is in universal time.
    void SetDescription(const std::shared_ptr<Gameplay::GameData>& run, Engine::DateTime modifiedTime, int slot,
                        bool isCloud);
    bool IsSelected() const;
    void SetIsSelected(bool isSelected);
    void SymbolClicked() const { Clicked.Raise(); }

protected:
    void Update() override;

private:
    Engine::Ref<UI::SaveSlotDisplay> _display;
    Engine::Ref<Engine::Label> _modifiedTimeText;
    Engine::Ref<Engine::SceneObject> _cloudVisual;
    Engine::Ref<UI::ExposedButton> _button;
    Engine::Ref<Engine::SceneObject> _selectedVisual;
};

}  // namespace Mobile
