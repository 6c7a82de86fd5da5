#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Mobile {

/// Lets a finger take hold of the claw and drag it sideways. Let go, the claw glides on to where the finger left.
class TouchClawDrag final : public Engine::Component {
    REFLECT(TouchClawDrag, Engine::Component);

    enum class MachineTarget { None = 0, ClawMachine = 1, PachinkoMachine = 2 };

    /// The first one survives scene loads; later ones remove themselves.
    static inline TouchClawDrag* Instance = nullptr;
    /// True as a press takes hold of the claw; false as its drag is let go.
    static inline Engine::Event<bool> OnClawSwipeTriggered;

    bool ClawPressed() const { return _clawPressed; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    Engine::EUpdateOrder UpdateOrder() const override { return Engine::EUpdateOrder::Buttons; }

    void TryGrab();
    std::optional<Engine::Vec2> GrabbableClawPosition() const;
    template <class Steerable>
    void Follow(Steerable& claw, bool onlyTurns);

    Engine::Vec2 _clawCenterOffset{0.0f, -1.0f};  ///< From the claw's slider to the point that a finger must hit.
    float _maxDistanceToClaw = 1.0f;

    MachineTarget _currentMachine = MachineTarget::None;
    Engine::Vec2 _touchWorldSpace{0.0f};
    Engine::Vec2 _lastReleaseTouchPosition{0.0f};
    bool _clawPressed = false;
    bool _targetReached = true;
    bool _touchActive = false;
};

}  // namespace Mobile
