#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class PachinkoBoxSetting final : public PersistentAsset {
    REFLECT(PachinkoBoxSetting, PersistentAsset);
};

/// Drops a prize through a field of pins, towards a basket.
class PachinkoMachine final : public Engine::Component {
    REFLECT(PachinkoMachine, Engine::Component);

public:
    std::shared_ptr<PickupItemData> CollectedItem;  ///< Null until the prize is won.

    void Init(const PachinkoBoxSetting* box);
    /// Ends when the player wins or leaves.
    Engine::Task PachinkoLoop();
    void CleanUp();
    bool IsActive() const { return _isInitialized; }
    const std::shared_ptr<PickupItemData>& RewardItem() const { return _rewardItem; }

private:
    std::shared_ptr<PickupItemData> _rewardItem;
    bool _isInitialized = false;
};

}  // namespace Gameplay
