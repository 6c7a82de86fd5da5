#pragma once

#include <array>
#include <utility>

#include "engine/scene/component.h"

namespace Platforms {
enum class ClawTouchInput;
}

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// Three toggles of one group, which choose how a touch drops the claw. A choice is saved at once.
class ToggleHolder final : public Engine::Component {
    REFLECT(ToggleHolder, Engine::Component);

    /// Marks the stored choice now and again a frame later, since a button forgets its mark as it is enabled.
    Engine::Task DelayedActivation();

private:
    void OnEnable() override { MarkStoredChoice(); }
    void Update() override;

    std::array<std::pair<UI::ExposedButton*, Platforms::ClawTouchInput>, 3> Choices() const;
    void MarkStoredChoice() const;

    Engine::Ref<UI::ExposedButton> _tapButton;
    Engine::Ref<UI::ExposedButton> _doubleTapButton;
    Engine::Ref<UI::ExposedButton> _buttonButton;
};

}  // namespace Mobile
