#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace UI {

class ExposedButton;

/// Asks a question with two answers.
class ConfirmationPopup final : public Engine::Component {
    REFLECT(ConfirmationPopup, Engine::Component);

    Engine::Ref<ExposedButton> OkButton;
    Engine::Ref<ExposedButton> CancelButton;
    Engine::Ref<Engine::Label> Description;
    Engine::Ref<Engine::Label> OkButtonText;
    Engine::Ref<Engine::Label> CancelButtonText;
    bool HasDecided = false;
    bool WasConfirmed = false;

    /// Ends once the player has answered; `WasConfirmed` tells how.
    Engine::Task ShowFrameTask(std::string text, std::string okButtonText, std::string cancelButtonText);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void Update() override;
};

}  // namespace UI
