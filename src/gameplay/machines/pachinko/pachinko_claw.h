#pragma once

#include "engine/scene/component.h"
#include "gameplay/machines/claws/sound_loop.h"

namespace Engine {
class Body;
class HingeJoint;
}  // namespace Engine

namespace Gameplay {

class PachinkoBox;
class PachinkoItem;

/// The little claw that carries the prize along the top of the board. It only ever lets go.
class PachinkoClaw final : public Engine::Component {
    REFLECT(PachinkoClaw, Engine::Component);

    Engine::Ref<Engine::Body> Slider;
    Engine::Ref<Engine::SceneObject> ItemPosition;
    Engine::Ref<Engine::HingeJoint> LeftClaw;
    Engine::Ref<Engine::HingeJoint> RightClaw;
    float MoveSpeed = 3.0f;
    float ClawOpenSpeed = 200.0f;  ///< Degrees a second.
    bool IsOpen = false;

    void Init(PachinkoBox& box);
    /// Steering, for one physics step.
    void MoveRight(float speedModifier) const;
    void MoveLeft(float speedModifier) const;
    /// The fingers close again by themselves.
    Engine::Task OpenClaw();
    /// Snaps the fingers shut round the item.
    void ResetClaw(const PachinkoItem& item);

private:
    void FixedUpdate() override;
    void OnDestroyRequested() override { _moveSound.Stop(); }

    Engine::Ref<PachinkoBox> _box;
    float _speed = 0.0f;
    SoundLoop _moveSound;
    Engine::Vec2 _previousSliderPosition{0.0f};
};

}  // namespace Gameplay
