/*
 * Describes a playable character and creates from it the fighter data for a run and the reward
 * items. GenerateData reads the difficulty of the running game, so Game::Instance and its Data
 * must be set beforehand.
 */
#include "gameplay/fighters/fighter_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/start_configuration.h"
#include "gameplay/unlocks/unlock_condition.h"
#include "platforms/audio/sound_effect_setting.h"

namespace Gameplay {

FIELDS(FighterSetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(DefaultSkin).Required();
    FIELD(CustomSounds);
    FIELD(FemaleSounds);
    FIELD(GetHitSound);
    FIELD(DeathSound);
    FIELD(BaseHealth).Required();
    FIELD(FighterPerk).Required();
    FIELD(StartConfiguration).Required();
    FIELD(DoNotUseForDailyChallenge);
    FIELD(StartTags);
    FIELD(RewardPaw).Required();
    FIELD(RewardItems);
    FIELD(IsHiddenCharacter);
    FIELD(CharacterUnlockCondition);
    FIELD(CharacterWinAchievement);
    FIELD(StartValues);
}

std::shared_ptr<FighterData> FighterSetting::GenerateData() const {
    auto data = std::make_shared<FighterData>();
    data->Setting = this;
    // The decrease is a fraction, not a percentage: 0.25 with a BaseHealth of 80 gives 60. Health
    // is copied afterwards, so the fighter starts at full health.
    data->MaxHealth = (1.0f - Game::Instance->Data->Difficulty.PlayerHealthDecrease) * static_cast<float>(BaseHealth);
    data->Health = data->MaxHealth;
    data->InitBaseValues(StartValues);
    return data;
}

ItemList FighterSetting::GenerateRewardItems() const {
    // The paw is dereferenced unchecked, which its Required mark backs. With no RewardItems the
    // list holds just the paw, and an item listed twice is generated twice.
    ItemList items{RewardPaw->GenerateData()};
    for (const PickupItemSetting* item : RewardItems) {
        items.push_back(item->GenerateData());
    }
    return items;
}

}  // namespace Gameplay
