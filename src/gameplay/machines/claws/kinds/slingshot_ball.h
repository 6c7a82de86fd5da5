#pragma once

#include "engine/scene/component.h"
#include "gameplay/machines/claws/claw_setting.h"

namespace Engine {
class Body;
class CircleCollider;
class ParticleSystem;
}  // namespace Engine

namespace Gameplay {

class ClawMachine;
class PickupItem;
class SlingshotClaw;

/// Knocks the first item that it hits out of the machine, collects the second, and collects every later one to be used
/// twice. Filler is collected without counting.
class SlingshotBall final : public Engine::Component {
    REFLECT(SlingshotBall, Engine::Component);

    Engine::Ref<Engine::Body> BallBody;
    int ColliderLayer = 0;  ///< From the launch on.
    Engine::Ref<Engine::CircleCollider> BallCollider;
    Engine::Ref<Engine::ParticleSystem> HitParticles;
    Engine::Ref<Engine::ParticleSystem> Hit2Particles;
    Engine::Ref<Engine::ParticleSystem> RemoveParticles;
    bool HasFinished = false;  ///< It has had all its hits, or has reached the tray.

    void Launch(SlingshotClaw& claw, ClawMachine& machine, const SlingShotClawSettings& config, Engine::Vec2 force,
                bool usedByEnemy);

    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void FixedUpdate() override;

    void CountHit(PickupItem& item);
    void Collect(PickupItem& item) const;
    void TakeAway(PickupItem& item) const;

    Engine::Ref<ClawMachine> _machine;
    Engine::Ref<SlingshotClaw> _slingShot;
    SlingShotClawSettings _config;
    int _bounceCount = 0;
    bool _usedByEnemy = false;
};

}  // namespace Gameplay
