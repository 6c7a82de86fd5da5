#pragma once

#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class LuckyWheelBoxSetting final : public PersistentAsset {
    REFLECT(LuckyWheelBoxSetting, PersistentAsset);
};

/// A wheel with a prize on each slice.
class LuckyWheel final : public Engine::Component {
    REFLECT(LuckyWheel, Engine::Component);

public:
    void Init(const LuckyWheelBoxSetting* box);
    /// Ends when the player leaves.
    Engine::Task LuckyWheelLoop();
    ItemList GetRewardItems() const;
    ItemList GetAllItemsOnTheWheel() const;
    void CleanUp();
    bool IsActive() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Gameplay
