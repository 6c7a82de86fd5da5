#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class SlotMachineBoxSetting final : public PersistentAsset {
    REFLECT(SlotMachineBoxSetting, PersistentAsset);
};

/// Three reels that pay coins, items or the jackpot.
class SlotMachine final : public Engine::Component {
    REFLECT(SlotMachine, Engine::Component);

public:
    void Init(const SlotMachineBoxSetting* box);
    /// Ends when the player leaves.
    Engine::Task SlotMachineLoop();
    ItemList GetRewardItems() const;
    void CleanUp();
};

}  // namespace Gameplay
