#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/settings/persistent_asset.h"
#include "gameplay/unlocks/unlock_condition.h"

namespace Gameplay {

class SkinSetting;

/// One locked thing and one way to open it.
struct ItemUnlockSetting {
    const PersistentAsset* Item = nullptr;
    std::shared_ptr<const UnlockCondition> Condition;
    bool FreshlyUnlocked = false;
    bool NotificationDisplayed = false;
};

/// The rules of everything that starts locked, gathered from the skins and the fighters.
class ItemUnlockSettings {
public:
    std::vector<ItemUnlockSetting> RuntimeUnlocks;

    /// Rebuilds `RuntimeUnlocks` from the configuration.
    void InitUnlockList();
    /// The hint of the first rule for `item`; empty when it has none.
    std::string GetUnlockDescription(const PersistentAsset* item) const;

private:
    void AddRulesOf(const SkinSetting& skin);
    void AddRulesOf(const FighterSetting& fighter);
};

}  // namespace Gameplay
