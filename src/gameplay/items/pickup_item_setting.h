#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/item_effects/machine_effect.h"
#include "gameplay/abilities/item_effects/proximity_effect.h"
#include "gameplay/items/item_reward.h"
#include "gameplay/items/item_types.h"
#include "gameplay/items/perk_ability_trigger.h"
#include "gameplay/items/special_perk_effect.h"
#include "gameplay/settings/persistent_asset.h"
#include "gameplay/values/calculated_value.h"
#include "utils/translation_term.h"

namespace Gameplay {

class FighterSetting;
class ItemEffectSetting;
class ItemMaterialSetting;
class PetSetting;
class SkinSetting;
class StatSetting;
class StatusEffectSetting;

/// A kind of item: anything the player collects, from a sword in the machine to a perk or a fortune card.
class PickupItemSetting final : public PersistentAsset {
    REFLECT(PickupItemSetting, PersistentAsset);

public:
    // Text and look
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    const Engine::Sprite* Image = nullptr;
    bool UseCharacterPerkImage = false;  ///< Takes the picture from the fighter's skin.
    bool HasImageVariants = false;
    std::vector<const Engine::Sprite*> Variants;
    bool CustomColor = false;
    std::vector<Engine::Color> Colors;
    bool HasCircleCollider = false;  ///< A circle in place of the picture's outline.
    float CircleColliderRadius = 0.0f;

    // Kind and drop
    EPickupItemType Type = EPickupItemType::Combat;
    bool DontDrop = false;
    EItemGroup Group = EItemGroup::None;
    EItemRarity Rarity = EItemRarity::DontDrop;
    EItemProperty Properties = EItemProperty::None;
    bool SecondaryItem = false;  ///< Drops half as often until the player has shown a taste for one of `TagsToCheck`.
    std::vector<EItemTag> TagsToCheck;
    bool HasDropInCooldown = false;
    int Cooldown = 0;
    const ItemMaterialSetting* Material = nullptr;
    std::vector<EItemTag> Tags;
    std::vector<EItemTag> FortuneCardTags;

    // Explained beside the item
    std::vector<const PickupItemSetting*> RelatedItems;
    std::vector<const PetSetting*> RelatedPets;
    std::vector<const StatSetting*> RelatedStats;
    std::vector<const ItemMaterialSetting*> RelatedMaterials;
    std::vector<const StatusEffectSetting*> RelatedStatusEffects;

    // Numbers, upgrade and craft
    std::vector<BaseValue> StartValues;
    bool CanBeUpgraded = false;
    std::vector<BaseValue> UpgradeValues;
    bool CanBeCraftedIntoAnotherItem = false;
    const PickupItemSetting* UpgradeItem = nullptr;  ///< What crafting makes.
    bool CountsAsUpgradedItem = false;
    bool HideDescription = false;
    bool HasNewDescription = false;
    Utils::TranslationTerm UpgradeDescription;

    // Owners
    const SkinSetting* Skin = nullptr;
    const FighterSetting* Fighter = nullptr;

    // While lying in the machine
    std::vector<ProximityEffect> ProximityEffects;
    std::vector<MachineEffect> MachineEffects;
    std::vector<const ItemEffectSetting*> StartEffects;

    // When used
    bool RepeatAbilities = false;
    std::shared_ptr<CalculatedValue> NumberOfAbilityRepetitions = MakeNumber(1.0f);
    std::vector<Ability> Abilities;
    bool HasAlternativeEnemyAbilities = false;
    std::vector<Ability> EnemyAbilities;
    std::vector<Ability> LuckyAbilities;
    bool HasPetAbilities = false;
    bool RepeatPetAbilities = false;
    std::shared_ptr<CalculatedValue> NumberOfPetAbilityRepetitions = MakeNumber(1.0f);
    std::vector<Ability> PetAbilities;

    // When collected
    bool CanBeCollected = false;
    bool GivesRewardWhenCollected = false;
    std::vector<ItemReward> ItemRewards;
    bool IsCaptiveKey = false;
    bool UnlocksSkinWhenCollected = false;
    const SkinSetting* SkinToUnlock = nullptr;

    // While owned as a perk
    std::vector<PerkAbilityTrigger> PerkAbilities;
    std::vector<SpecialPerkEffect> SpecialPerkEffects;
    bool IsStackable = false;
    bool HasStackLimit = false;
    int StackLimit = 0;

    /// Whether it lies in the machine and is used from the tray.
    bool IsCollectableItem() const;
    /// Whether it is kept among the run's perks.
    bool IsPerk() const;
    bool IsClaw() const;
    bool HasProperty(EItemProperty property) const;
    bool HasLuckyAbilities() const { return HasProperty(EItemProperty::Lucky); }
    bool CollectableMysteryItem() const { return Type == EPickupItemType::Mystery && CanBeCollected; }
    bool ShowEnemyAbilities() const { return HasAlternativeEnemyAbilities && IsCollectableItem(); }
    bool HasAbilities() const;
    /// Whether a stack of `perkCount` has room for one more.
    bool CanStackOn(int perkCount) const;

    /// A new item of this kind; upgraded only if asked and possible.
    std::shared_ptr<PickupItemData> GenerateData(bool upgraded = false) const;

    bool CanDrop(bool checkLocked = true) const;
    /// The item's weight in reward draws of the running game, which lean to the player's taste or fortune cards.
    float CalculateDropProbability(bool useFortuneCards, bool completelyRandom) const;
    /// The share of `topTags` that this item has, times `maxMulti`.
    float CalculateProbabilityMultiplierFromTags(const std::vector<EItemTag>& topTags, float maxMulti) const;
    bool HasTag(EItemTag tag) const;
    bool HasAnyTag(const std::vector<EItemTag>& tags) const;
    static int GetTagWeight(EItemTag tag);
    /// How long the item stays out of the machine after it was picked up.
    int GetCooldown() const;

    std::string GetName(const PickupItemData* data = nullptr) const;
    std::string GetDescription(const PickupItemData* data = nullptr) const;
    /// Draws from `random` only when there are variants. Without `skin`, the run's current one serves.
    const Engine::Sprite* GetImage(Engine::Random* random = nullptr, const SkinSetting* skin = nullptr) const;
    Engine::Color GetColor(Engine::Random& random) const;
    /// The colour of item names inside texts.
    Engine::Color GetTextColor() const;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
    /// Completes `UpgradeValues`, which need only list what an upgrade changes.
    void AfterLoad();
    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
