/*
 * Describes kinds of items as content defines them and answers questions about them: whether they
 * drop and how often, how they stack, and how they look and read. Loading derives many switches
 * from the keys present, and `AfterLoad` then completes the upgrade values. `GenerateData` creates
 * the single items, each pointing back to its setting, so a setting must outlive its items. Drop
 * weights, cooldown and the perk picture also consult the running game, and fall back to the
 * setting's own data when there is no run.
 */
#include "gameplay/items/pickup_item_setting.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/guid.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/stat_setting.h"
#include "gameplay/text/text_links.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

// These are relative weights, not percentages. Among one item of each rarity, without any bonus,
// the normal one has 20 of 27 parts.
constexpr float kNormalWeight = 20.0f;
constexpr float kRareWeight = 5.0f;
constexpr float kEpicWeight = 2.0f;
constexpr float kSecondaryItemFactor = 0.5f;
// An item with every one of the run's top tags weighs 1.5 times as much.
constexpr float kFullTasteBonus = 0.5f;
// Multiplied by the run's `FortuneMultiplier` before use. At a multiplier of 1, a full match
// weighs 3.5 times as much.
constexpr float kFullFortuneBonus = 2.5f;
constexpr Engine::Color kLinkColor{0.4536995f, 0.7235849f, 1.0f, 1.0f};

// The increase is added, not multiplied, and leaves normal items alone. With an increase of 3, the
// weights are 20, 8 and 5, so epic items gain the most in proportion.
float WeightOf(EItemRarity rarity, float rareIncrease) {
    switch (rarity) {
        case EItemRarity::Normal:
            return kNormalWeight;
        case EItemRarity::Rare:
            return kRareWeight + rareIncrease;
        case EItemRarity::Epic:
            return kEpicWeight + rareIncrease;
        default:
            return 0.0f;
    }
}

}  // namespace

FIELDS(PickupItemSetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(Image);
    FIELD(UseCharacterPerkImage);
    FIELD(HasImageVariants);
    FIELD(Variants);
    FIELD(CustomColor);
    FIELD(Colors);
    FIELD(HasCircleCollider);
    FIELD(CircleColliderRadius);
    FIELD(Type);
    FIELD(DontDrop);
    FIELD(Group);
    FIELD(Rarity);
    FIELD(Properties);
    FIELD(SecondaryItem);
    FIELD(TagsToCheck);
    FIELD(HasDropInCooldown);
    FIELD(Cooldown);
    FIELD(Material);
    FIELD(Tags);
    FIELD(FortuneCardTags);
    FIELD(RelatedItems);
    FIELD(RelatedPets);
    FIELD(RelatedStats);
    FIELD(RelatedMaterials);
    FIELD(RelatedStatusEffects);
    FIELD(StartValues);
    FIELD(CanBeUpgraded);
    FIELD(UpgradeValues);
    FIELD(CanBeCraftedIntoAnotherItem);
    FIELD(UpgradeItem);
    FIELD(CountsAsUpgradedItem);
    FIELD(HideDescription);
    FIELD(HasNewDescription);
    FIELD(UpgradeDescription);
    FIELD(Skin);
    FIELD(Fighter);
    FIELD(ProximityEffects);
    FIELD(MachineEffects);
    FIELD(StartEffects);
    FIELD(RepeatAbilities);
    FIELD(NumberOfAbilityRepetitions);
    FIELD(Abilities);
    FIELD(HasAlternativeEnemyAbilities);
    FIELD(EnemyAbilities);
    FIELD(LuckyAbilities);
    FIELD(HasPetAbilities);
    FIELD(RepeatPetAbilities);
    FIELD(NumberOfPetAbilityRepetitions);
    FIELD(PetAbilities);
    FIELD(CanBeCollected);
    FIELD(GivesRewardWhenCollected);
    FIELD(ItemRewards);
    FIELD(IsCaptiveKey);
    FIELD(UnlocksSkinWhenCollected);
    FIELD(SkinToUnlock);
    FIELD(PerkAbilities);
    FIELD(SpecialPerkEffects);
    FIELD(IsStackable);
    FIELD(HasStackLimit);
    FIELD(StackLimit);
}

// Sets each switch from the presence of the key it belongs to, so content need not state both.
// Only presence counts: an empty `UpgradeValues` still makes the item upgradable.
bool PickupItemSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    HasImageVariants = node.Find("Variants") != nullptr;
    CustomColor = node.Find("Colors") != nullptr;
    HasCircleCollider = node.Find("CircleColliderRadius") != nullptr;
    SecondaryItem = node.Find("TagsToCheck") != nullptr;
    HasDropInCooldown = node.Find("Cooldown") != nullptr;
    CanBeUpgraded = node.Find("UpgradeValues") != nullptr;
    CanBeCraftedIntoAnotherItem = node.Find("UpgradeItem") != nullptr;
    HasNewDescription = node.Find("UpgradeDescription") != nullptr;
    RepeatAbilities = node.Find("NumberOfAbilityRepetitions") != nullptr;
    HasAlternativeEnemyAbilities = node.Find("EnemyAbilities") != nullptr;
    HasPetAbilities = node.Find("PetAbilities") != nullptr;
    RepeatPetAbilities = node.Find("NumberOfPetAbilityRepetitions") != nullptr;
    GivesRewardWhenCollected = node.Find("ItemRewards") != nullptr;
    UnlocksSkinWhenCollected = node.Find("SkinToUnlock") != nullptr;
    HasStackLimit = node.Find("StackLimit") != nullptr;
    // A limit implies stacking, so one key sets both switches.
    IsStackable = node.Find("StackLimit") != nullptr;
    return false;
}

// Makes the upgrade list cover all start values, because an upgraded item is filled from that list
// alone. With start values Damage 3 and Block 2 and an upgrade to Damage 5, the list ends as
// Damage 5, Block 2.
void PickupItemSetting::AfterLoad() {
    PersistentAsset::AfterLoad();
    for (const BaseValue& start : StartValues) {
        if (BaseValue* upgraded = FindBaseValue(UpgradeValues, start.Name)) {
            // A value that is persistent at the start must remain so after an upgrade, or
            // `CopyBaseValuesFromItem` would skip it and its number would be lost. The flag is
            // only ever added, never cleared.
            upgraded->Persistent |= start.Persistent;
        } else if (CanBeUpgraded) {
            UpgradeValues.push_back(start);
        }
    }
}

// Any one of the three picture sources is enough. A material is demanded only of kinds that lie in
// the machine, and the crafting result is required because crafting uses `UpgradeItem` without a
// null check.
void PickupItemSetting::Validate(Engine::Validation& check) const {
    check.Require(Image || UseCharacterPerkImage || !Variants.empty(), "Image", "the item has no picture");
    check.Require(Material || !IsCollectableItem(), "Material", "an item that lies in the machine needs one");
    check.Require(UpgradeItem || !CanBeCraftedIntoAnotherItem, "UpgradeItem", "crafting needs a result");
}

// `SecretDoorItem` belongs both here and to `IsPerk`, so the two are not opposites; `Healing` and
// `Skin` belong to neither.
bool PickupItemSetting::IsCollectableItem() const {
    using enum EPickupItemType;
    return Type == Combat || Type == Filler || Type == Mystery || Type == SecretDoorItem;
}

bool PickupItemSetting::IsPerk() const {
    using enum EPickupItemType;
    return Type == Perk || Type == LuckyPaw || Type == FortuneCard || Type == SecretDoorItem ||
           Type == DailyChallengePerk;
}

bool PickupItemSetting::IsClaw() const {
    return std::ranges::count(SpecialPerkEffects, ESpecialPerkEffect::ReplaceClaw, &SpecialPerkEffect::SpecialEffect) >
           0;
}

// Tests bits: Brittle and Lucky together are 6, and 6 & 4 is not zero, so Lucky is found. Asking
// for `None` gives false.
bool PickupItemSetting::HasProperty(EItemProperty property) const {
    return (static_cast<int>(Properties) & static_cast<int>(property)) != 0;
}

// Enemy and perk abilities do not count here.
bool PickupItemSetting::HasAbilities() const {
    return !Abilities.empty() || !PetAbilities.empty() || !LuckyAbilities.empty();
}

// `perkCount` is the size before adding: with a limit of 3, a stack of 2 has room and a stack of 3
// does not.
bool PickupItemSetting::CanStackOn(int perkCount) const {
    return IsStackable && (!HasStackLimit || perkCount < StackLimit);
}

// The look's seed comes from the shared generator, so a caller's own generator does not determine
// it. `HasBeenUpgraded` must be settled before the values are chosen, since it selects the list.
std::shared_ptr<PickupItemData> PickupItemSetting::GenerateData(bool upgraded) const {
    auto item = std::make_shared<PickupItemData>();
    item->Setting = this;
    item->Seed = Utils::ArrayUtils::RandomSeed(Engine::Random::Shared());
    item->ID = Engine::Guid::New().ToString();
    item->HasBeenUpgraded = upgraded && CanBeUpgraded;
    item->Material = Material;
    item->InitBaseValues(item->HasBeenUpgraded ? UpgradeValues : StartValues);
    return item;
}

bool PickupItemSetting::CanDrop(bool checkLocked) const {
    return !(checkLocked && IsLocked()) && !DontDrop && Rarity > EItemRarity::DontDrop;
}

// Applies rarity, then the secondary factor, then the tag bonus. For a rare secondary item, an
// increase of 1 gives 6, and without a checked tag in the run 3. If it has one of two top tags,
// the taste bonus is 0.25 and the result 3.75.
float PickupItemSetting::CalculateDropProbability(bool useFortuneCards, bool completelyRandom) const {
    // The menus preview decks with random items in them, and there no run has a taste yet.
    if (!Game::Instance || !Game::Instance->Data) {
        return WeightOf(Rarity, 0.0f);
    }
    GameData& run = *Game::Instance->Data;
    float weight = WeightOf(Rarity, static_cast<float>(run.RareDropChanceIncrease));
    if (SecondaryItem && !run.HasAnyTags(TagsToCheck)) {
        weight *= kSecondaryItemFactor;
    }
    // Skips only the tag bonus; rarity and the secondary factor still count.
    if (completelyRandom) {
        return weight;
    }
    // The cards also steer while the token decision is still open. Once it is made without tokens,
    // the general top tags take over.
    const bool followsCards = useFortuneCards && (run.HasFortuneTokens || !run.MadeFortuneTokenDecision);
    const float bonus = followsCards ? CalculateProbabilityMultiplierFromTags(run.GetTopTagsFromFortuneCards(),
                                                                              run.FortuneMultiplier * kFullFortuneBonus)
                                     : CalculateProbabilityMultiplierFromTags(run.GetTopTags(), kFullTasteBonus);
    return weight * (bonus + 1.0f);
}

float PickupItemSetting::CalculateProbabilityMultiplierFromTags(const std::vector<EItemTag>& topTags,
                                                                float maxMulti) const {
    const auto matches = std::ranges::count_if(topTags, [this](EItemTag tag) { return HasTag(tag); });
    // Two matches among four tags at a maximum of 2.5 give 1.25. An empty list has no matches and
    // returns before the division by its size.
    return matches == 0 ? 0.0f : 1.0f / static_cast<float>(topTags.size()) * static_cast<float>(matches) * maxMulti;
}

bool PickupItemSetting::HasTag(EItemTag tag) const {
    return std::ranges::count(Tags, tag) > 0;
}

bool PickupItemSetting::HasAnyTag(const std::vector<EItemTag>& tags) const {
    return std::ranges::any_of(tags, [this](EItemTag tag) { return HasTag(tag); });
}

int PickupItemSetting::GetTagWeight(EItemTag /*tag*/) {
    return 1;
}

// The difficulty sets a lower bound, even for items without a cooldown of their own: 2 here and 3
// there gives 3.
int PickupItemSetting::GetCooldown() const {
    const int own = HasDropInCooldown ? Cooldown : 0;
    return Game::Instance && Game::Instance->Data ? std::max(own, Game::Instance->Data->Difficulty.ItemCooldown) : own;
}

std::string PickupItemSetting::GetName(const PickupItemData* data) const {
    return Name.ToString() + (data && data->HasBeenUpgraded ? "+" : "");
}

// The numbers are filled in after the text is chosen. An upgraded item without a new description
// therefore shows the common text with its upgraded values. Without `data`, the start values stand
// in.
std::string PickupItemSetting::GetDescription(const PickupItemData* data) const {
    std::string text =
        (data && data->HasBeenUpgraded && HasNewDescription ? UpgradeDescription : Description).ToString();
    TextLinks::ApplyBaseValueParameters(text, data ? data->BaseValues : StartValues);
    return text;
}

// The character picture takes precedence over variants. A given skin comes first, then the run's,
// and `Image` serves only when there is neither.
const Engine::Sprite* PickupItemSetting::GetImage(Engine::Random* random, const SkinSetting* skin) const {
    if (UseCharacterPerkImage) {
        if (!skin && Game::Instance && Game::Instance->Data) {
            skin = Game::Instance->Data->Fighter->CurrentSkin;
        }
        return skin ? skin->PerkSprite : Image;
    }
    if (!HasImageVariants) {
        return Image;
    }
    return random ? Utils::ArrayUtils::RandomItem(Variants, *random) : Utils::ArrayUtils::RandomOrDefault(Variants);
}

// Draws only when the kind has custom colours, so whether `random` advances depends on the
// setting. To repeat a look from one seeded generator, picture and colour must be requested in the
// same order.
Engine::Color PickupItemSetting::GetColor(Engine::Random& random) const {
    return CustomColor ? Utils::ArrayUtils::RandomItem(Colors, random) : Engine::kWhite;
}

Engine::Color PickupItemSetting::GetTextColor() const {
    return kLinkColor;
}

}  // namespace Gameplay
