#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace UI {

class ExposedButton;

/// Counts down on an unattended machine and, unless someone objects, returns to the title.
class AutomaticRestartPopup final : public Engine::Component {
    REFLECT(AutomaticRestartPopup, Engine::Component);

    Engine::Ref<Engine::Label> Text;
    Engine::Ref<ExposedButton> CancelButton;

    /// Showing it starts the count anew.
    void Show(bool show);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void Update() override;
    void ShowCountdown() const;

    float _countdown = 0.0f;
};

}  // namespace UI
