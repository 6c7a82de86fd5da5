#pragma once

#include <string>

#include "gameplay/machines/claw_machine/physical_reward_item.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gameplay {

class PachinkoMachine;

/// The prize in its bubble, which tells the machine where it lands.
class PachinkoItem final : public PhysicalRewardItem {
    REFLECT(PachinkoItem, PhysicalRewardItem);

    std::string NormalLayer;
    std::string HoverLayer;  ///< The sorting layer while the machine's contents are listed.
    Engine::Ref<Engine::SpriteRenderer> Bubble;

    void Init(PachinkoMachine& machine, std::shared_ptr<PickupItemData> data);
    void ChangeItem(std::shared_ptr<PickupItemData> data);
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void FixedUpdate() override;
    void Update() override;

    Engine::Ref<PachinkoMachine> _machine;
    double _lastImpactTime = 0.0;
};

}  // namespace Gameplay
