#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class TumblerBoxSetting final : public PersistentAsset {
    REFLECT(TumblerBoxSetting, PersistentAsset);
};

/// A drum that tumbles out the perks to choose from.
class TumblerMachine final : public Engine::Component {
    REFLECT(TumblerMachine, Engine::Component);

public:
    void Init(const TumblerBoxSetting* box, ItemList rewards, int rewardCount);
    /// Ends when enough perks have come out, or the player leaves.
    Engine::Task TumblerLoop();
    ItemList GetRewardItems() const;
    void CleanUp();
};

}  // namespace Gameplay
