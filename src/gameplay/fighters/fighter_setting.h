#pragma once

#include <memory>
#include <vector>

#include "gameplay/items/item_types.h"
#include "gameplay/settings/persistent_asset.h"
#include "gameplay/values/base_value.h"
#include "platforms/achievements/achievement.h"
#include "utils/translation_term.h"

namespace Platforms {
class SoundEffectSetting;
}

namespace Gameplay {

class FighterData;
class SkinSetting;
class StartConfiguration;
class UnlockCondition;

/// A character that the player can take down the decks.
class FighterSetting final : public PersistentAsset {
    REFLECT(FighterSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    const SkinSetting* DefaultSkin = nullptr;
    bool CustomSounds = false;
    bool FemaleSounds = false;  ///< Which of the shared voices it has, without custom sounds.
    const Platforms::SoundEffectSetting* GetHitSound = nullptr;
    const Platforms::SoundEffectSetting* DeathSound = nullptr;
    int BaseHealth = 0;
    const PickupItemSetting* FighterPerk = nullptr;
    const Gameplay::StartConfiguration* StartConfiguration = nullptr;
    bool DoNotUseForDailyChallenge = false;
    std::vector<EItemTag> StartTags;
    const PickupItemSetting* RewardPaw = nullptr;  ///< Unlocked, with `RewardItems`, by finishing a run.
    std::vector<const PickupItemSetting*> RewardItems;
    bool IsHiddenCharacter = false;  ///< Not shown at all while locked.
    std::shared_ptr<UnlockCondition> CharacterUnlockCondition;
    Platforms::EAchievement CharacterWinAchievement{};
    std::vector<BaseValue> StartValues;

    /// The fighter's values at the start of the running game, without a skin yet.
    std::shared_ptr<FighterData> GenerateData() const;
    /// New items of the paw, then of the other rewards.
    ItemList GenerateRewardItems() const;
};

}  // namespace Gameplay
