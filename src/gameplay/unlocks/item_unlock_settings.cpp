/*
 * Gathers the unlock rules for skins, fighters and fighter rewards into one flat list. Rebuilding
 * reads the configuration, skins first and then fighters, and turns their settings into condition
 * objects. One thing may have several rules, and the description lookup takes the first, so the
 * order of adding decides which hint is shown.
 */
#include "gameplay/unlocks/item_unlock_settings.h"

#include <algorithm>

#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Gameplay {

void ItemUnlockSettings::InitUnlockList() {
    // Without clearing, a second call would double every rule. It also drops the notification
    // flags, which start as false on the new entries.
    RuntimeUnlocks.clear();
    for (const SkinSetting* skin : Platforms::Runtime::Configuration->Skins) {
        AddRulesOf(*skin);
    }
    for (const FighterSetting* fighter : Platforms::Runtime::Configuration->Fighters) {
        AddRulesOf(*fighter);
    }
}

std::string ItemUnlockSettings::GetUnlockDescription(const PersistentAsset* item) const {
    const auto rule = std::ranges::find(RuntimeUnlocks, item, &ItemUnlockSetting::Item);
    return rule != RuntimeUnlocks.end() ? rule->Condition->GetDescription() : "";
}

// A skin can get two rules, one for the Steam group and one for a code or the game. A required
// code takes precedence over IsUnlockedInGame.
void ItemUnlockSettings::AddRulesOf(const SkinSetting& skin) {
    if (skin.UnlockByFollowingSteamGroup) {
        auto following = std::make_shared<FollowSteamGroupUnlockCondition>();
        following->SteamGroupID = skin.SteamGroupID;
        RuntimeUnlocks.push_back({&skin, following});
    }
    if (skin.RequiresCode) {
        auto code = std::make_shared<CodeUnlockCondition>();
        code->Code = skin.Code;
        RuntimeUnlocks.push_back({&skin, code});
    } else if (skin.IsUnlockedInGame) {
        RuntimeUnlocks.push_back({&skin, std::make_shared<HardCodedUnlock>()});
    }
}

void ItemUnlockSettings::AddRulesOf(const FighterSetting& fighter) {
    // The paw and all reward items share this one condition, met by winning a run with the
    // fighter.
    auto wonRun = std::make_shared<ReachFloorWithFighter>();
    wonRun->Fighter = &fighter;
    wonRun->EndFloor = true;
    if (fighter.RewardPaw) {
        RuntimeUnlocks.push_back({fighter.RewardPaw, wonRun});
    }
    for (const PickupItemSetting* item : fighter.RewardItems) {
        RuntimeUnlocks.push_back({item, wonRun});
    }
    // A fighter without a condition gets no rule of its own, though its rewards still do.
    if (fighter.CharacterUnlockCondition) {
        RuntimeUnlocks.push_back({&fighter, fighter.CharacterUnlockCondition});
    }
}

}  // namespace Gameplay
