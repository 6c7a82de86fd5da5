#pragma once

#include "mobile/claw_button/claw_button_glow_animation.h"
#include "mobile/input/alpha_follower.h"

namespace Mobile::ClawButton {

/// Shows the big drop button to players who chose to drop by button, and makes it glow while a claw waits for it.
class ClawMachineButton final : public Engine::Component {
    REFLECT(ClawMachineButton, Engine::Component);

    enum class ClawState { Ready = 0, Dropping = 1, Closed = 2, None = 3 };

private:
    void OnCreate() override;
    void OnEnable() override { SetState(_state); }
    void Update() override;
    void SetState(ClawState state);

    Engine::Ref<ClawButtonGlowAnimation> _clawButtonGlowAnimation;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    AlphaFollower _fade;
    ClawState _state = ClawState::Closed;
};

}  // namespace Mobile::ClawButton
