/*
 * Declares the wheel and the asset that creates it. The machine fills a box, awaits its spin and
 * reads the rewards, while the box itself marks the leading slices in each frame of the spin.
 */
#pragma once

#include <vector>

#include "gameplay/machines/lucky_wheel/lucky_wheel_slice.h"
#include "gameplay/settings/persistent_asset.h"

namespace Engine {
class Body;
}

namespace Gameplay {

class LuckyWheelBoxSetting;
class PhysicalRewardItem;

/// The wheel of one room. The slice that comes to rest nearest to a pointer wins.
class LuckyWheelBox final : public Engine::Component {
    REFLECT(LuckyWheelBox, Engine::Component);

    const LuckyWheelBoxSetting* Setting = nullptr;
    std::vector<Engine::Ref<LuckyWheelSlice>> Slices;
    Engine::Ref<PhysicalRewardItem> RewardItemTemplate;
    Engine::Ref<Engine::SceneObject> RewardSpawnPoint;
    Engine::Ref<Engine::Body> Wheel;
    Engine::Ref<Engine::SceneObject> TargetPoint;
    Engine::Ref<Engine::SceneObject> SecondPeg;
    Engine::Ref<Engine::SceneObject> SecondTarget;
    // Grows as each prize drops, so it also holds what was won before a spin was cut short; the
    // next spin empties it.
    ItemList RewardItems;

    void Init(const LuckyWheelBoxSetting* setting);
    /// Surplus settings are dropped, and surplus slices stay empty.
    void FillWheel(std::vector<LuckyWheelSliceSetting> slices, Engine::Random& random);
    Engine::Task SpinAndWin(Engine::Random& random);
    // Won items are included, as they stay on their slices.
    ItemList GetAllRewards() const;

private:
    void Update() override;
    void FindWinners();
    Engine::Ref<LuckyWheelSlice> NearestTo(const Engine::SceneObject& target) const;
    bool SpawnRewardItem(const LuckyWheelSlice* slice);

    // Stays true through the payout of the prizes, not just while the wheel turns.
    bool _isSpinning = false;
    bool _hasSecondPeg = false;
    // Merely the leader while the wheel turns; the winner once SpinAndWin has looked a last time.
    Engine::Ref<LuckyWheelSlice> _winningSlice;
    Engine::Ref<LuckyWheelSlice> _secondWinningSlice;
};

class LuckyWheelBoxSetting final : public PersistentAsset {
    REFLECT(LuckyWheelBoxSetting, PersistentAsset);

    Engine::Ref<LuckyWheelBox> Template;

    Engine::Ref<LuckyWheelBox> CreateBox(const Engine::Component& machine) const;
};

}  // namespace Gameplay
