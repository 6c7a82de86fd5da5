/*
 * Keeps the changeable state of single items, such as upgrade, material, effects and base values,
 * and moves it to and from saves. What is common to a kind is read through `Setting`, which must
 * be set before names, abilities, upgrades or saved values are asked for. Upgrading and crafting
 * leave the item as it is and return a new record. Effects, cooldown and the additional lucky
 * chance are not saved.
 */
#include "gameplay/items/pickup_item_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"
#include "utils/binary_stream.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

// Applies to the absolute difference: 2.0 and 2.05 pass as equal, 2.0 and 2.2 do not.
constexpr float kSimilarValueTolerance = 0.1f;
// Saves up to version 42 hold no value for `WasCrafted`.
constexpr std::uint32_t kFirstVersionWithCrafting = 43;
/// Perks are listed once for each copy, so a damaged count would otherwise exhaust the memory.
constexpr int kLargestCredibleStack = 10'000;

// `DontDrop` has no colour of its own and takes the normal one.
Engine::Color ByRarity(EItemRarity rarity, Engine::Color normal, Engine::Color rare, Engine::Color epic) {
    switch (rarity) {
        case EItemRarity::Epic:
            return epic;
        case EItemRarity::Rare:
            return rare;
        default:
            return normal;
    }
}

}  // namespace

// The record must already be owned by a `shared_ptr`, or `shared_from_this` throws.
Engine::Ref<PickupItem> PickupItemData::CreateItem(Engine::Ref<ClawMachine> machine) {
    const Engine::Ref<PickupItem> item = &Engine::SceneObject::Create(Setting->GetName()).Add<PickupItem>();
    item->Init(machine, shared_from_this());
    return item;
}

// Copies all members first, then replaces those that must differ. Clearing the effects matters
// because the copied list points to the same `ItemEffectData` records, so a stack added to one
// item would show on both. Base values are copied as values and need no such care; material,
// upgrade and perk count carry over.
std::shared_ptr<PickupItemData> PickupItemData::CreateDuplicate() const {
    auto copy = std::make_shared<PickupItemData>(*this);
    copy->ID = Engine::Guid().ToString();
    copy->Seed = Utils::ArrayUtils::RandomSeed(Engine::Random::Shared());
    copy->IsStartingItem = false;
    copy->ActiveEffects.clear();
    return copy;
}

std::shared_ptr<PickupItemData> PickupItemData::GenerateUpdate() const {
    return CanBeUpgraded() ? Regenerate(true) : nullptr;
}

// An upgrade comes before crafting. An item that allows both yields its upgraded form first, and
// that form, which cannot be upgraded again, then yields the crafted item. The result of crafting
// is a fresh plain item that inherits neither material nor persistent values.
std::shared_ptr<PickupItemData> PickupItemData::GenerateUpdateOrCraftNextItem() const {
    if (CanBeUpgraded() || !Setting->CanBeCraftedIntoAnotherItem) {
        return GenerateUpdate();
    }
    std::shared_ptr<PickupItemData> crafted = Setting->UpgradeItem->GenerateData();
    crafted->WasCrafted = true;
    return crafted;
}

std::shared_ptr<PickupItemData> PickupItemData::RemoveUpgrade() {
    return HasBeenUpgraded ? Regenerate(false) : shared_from_this();
}

// Starts from a newly generated item, so the ID, the seed and the other values are new. Both
// copies must follow `GenerateData`: it creates the list of values that the first one fills, and
// it sets the kind's default material, which would otherwise undo a transmutation.
std::shared_ptr<PickupItemData> PickupItemData::Regenerate(bool upgraded) const {
    std::shared_ptr<PickupItemData> item = Setting->GenerateData(upgraded);
    item->CopyBaseValuesFromItem(*this);
    item->Material = Material;
    return item;
}

bool PickupItemData::CanBeUpgraded() const {
    return Setting->CanBeUpgraded && !HasBeenUpgraded;
}

bool PickupItemData::CanBeUpgradedOrCrafted() const {
    return CanBeUpgraded() || Setting->CanBeCraftedIntoAnotherItem;
}

bool PickupItemData::HasBeenTransmuted() const {
    return Material != Setting->Material;
}

const std::vector<Ability>& PickupItemData::GetAbilities(bool isEnemy) const {
    return isEnemy && Setting->HasAlternativeEnemyAbilities ? Setting->EnemyAbilities : Setting->Abilities;
}

// The result is a reference, so the empty case needs a list that outlives the call. The `Lucky`
// property decides, even if the setting lists lucky abilities.
const std::vector<Ability>& PickupItemData::GetLuckyAbilities() const {
    static const std::vector<Ability> kNone;
    return Setting->HasLuckyAbilities() ? Setting->LuckyAbilities : kNone;
}

bool PickupItemData::HasEffect(const ItemEffectSetting* effect) const {
    return FindEffect(effect) != nullptr;
}

std::shared_ptr<ItemEffectData> PickupItemData::FindEffect(const ItemEffectSetting* effect) const {
    // The projection reads `Setting` through each pointer, so the list must not contain null.
    const auto found = std::ranges::find(ActiveEffects, effect, &ItemEffectData::Setting);
    return found != ActiveEffects.end() ? *found : nullptr;
}

// Keeps one record per effect setting. Adding a stackable effect twice gives a `Count` of 2 and
// two sources; one that does not stack stays at 1 but still notes the second source. In both cases
// the second record passed in is not kept.
void PickupItemData::AddEffect(const void* source, std::shared_ptr<ItemEffectData> effect) {
    if (const std::shared_ptr<ItemEffectData> held = FindEffect(effect->Setting)) {
        held->Sources.push_back(source);
        held->Count += held->Setting->Stackable ? 1 : 0;
        return;
    }
    effect->Count = 1;
    effect->Sources = {source};
    ActiveEffects.push_back(std::move(effect));
}

void PickupItemData::ResetItemEffects() {
    ActiveEffects.clear();
    Cooldown = 0;
    AdditionalLuckyChance = 0;
}

// Goes by the names in `StartValues`; a value found only in the item stays untouched. With a start
// of 3 and an upgrade value of 5, a plain item returns to 3 and an upgraded one to 5.
void PickupItemData::ResetBaseValues() {
    for (const BaseValue& start : Setting->StartValues) {
        BaseValue* own = GetBaseValue(start.Name);
        if (own && !start.Persistent) {
            const BaseValue* upgraded = HasBeenUpgraded ? FindBaseValue(Setting->UpgradeValues, start.Name) : nullptr;
            own->Value = upgraded ? upgraded->Value : start.Value;
        }
    }
}

// This item's own flag decides what is persistent, not that of `source`. Values that only one of
// the two items has are ignored.
void PickupItemData::CopyBaseValuesFromItem(const PickupItemData& source) {
    for (BaseValue& own : BaseValues) {
        const BaseValue* theirs = FindBaseValue(source.BaseValues, own.Name);
        if (theirs && own.Persistent) {
            own.Value = theirs->Value;
        }
    }
}

void PickupItemData::InitBaseValues(const std::vector<BaseValue>& values) {
    BaseValues.insert(BaseValues.end(), values.begin(), values.end());
}

BaseValue* PickupItemData::GetBaseValue(std::string_view name) {
    return FindBaseValue(BaseValues, name);
}

std::string PickupItemData::GetName() const {
    return Setting->GetName(this);
}

std::string PickupItemData::GetDescription() const {
    return Setting->GetDescription(this);
}

Engine::Color PickupItemData::GetTextColor() const {
    const GameConfiguration& colors = *Runtime::Configuration;
    return ByRarity(Setting->Rarity, colors.NormalTextColor, colors.RareTextColor, colors.EpicTextColor);
}

Engine::Color PickupItemData::GetBubbleColor() const {
    const GameConfiguration& colors = *Runtime::Configuration;
    return ByRarity(Setting->Rarity, colors.NormalBubbleColor, colors.RareBubbleColor, colors.EpicBubbleColor);
}

Engine::Color PickupItemData::GetBackgroundColor() const {
    const GameConfiguration& colors = *Runtime::Configuration;
    return ByRarity(Setting->Rarity, colors.NormalBackgroundColor, colors.RareBackgroundColor,
                    colors.EpicBackgroundColor);
}

// Pairs the values by position and compares a pair only if the names match. Values beyond the end
// of the shorter list are not looked at.
bool PickupItemData::CompareBaseValues(const PickupItemData& other) const {
    for (std::size_t index = 0; index < std::min(BaseValues.size(), other.BaseValues.size()); ++index) {
        const BaseValue& own = BaseValues[index];
        const BaseValue& theirs = other.BaseValues[index];
        if (own.Name == theirs.Name && std::abs(own.Value - theirs.Value) > kSimilarValueTolerance) {
            return false;
        }
    }
    return true;
}

bool PickupItemData::CompareEffects(const PickupItemData& other) const {
    return std::ranges::all_of(ActiveEffects, [&other](const std::shared_ptr<ItemEffectData>& own) {
        const std::shared_ptr<ItemEffectData> theirs = other.FindEffect(own->Setting);
        return theirs && theirs->Count == own->Count;
    });
}

// `Seed` and `ID` play no part, so items with different looks can still share a stack.
bool PickupItemData::IsSimilarTo(const PickupItemData& other, bool compareEffects) const {
    return Setting == other.Setting && other.CompareBaseValues(*this) && HasBeenUpgraded == other.HasBeenUpgraded &&
           Material == other.Material && (!compareEffects || other.CompareEffects(*this));
}

// `Load` reads these fields back purely by order. A field added here needs its read at the same
// place there, behind a version check so that older saves stay readable.
void PickupItemData::Save(Utils::BinaryWriter& writer) const {
    writer.WriteString(ID);
    writer.WriteInt32(PerkCount);
    writer.WriteSetting(Setting);
    writer.WriteInt32(Seed);
    writer.WriteBool(HasBeenUpgraded);
    writer.WriteBool(IsStartingItem);
    SaveBaseValues(writer, BaseValues);
    writer.WriteSetting(Material);
    writer.WriteBool(WasCrafted);
}

std::shared_ptr<PickupItemData> PickupItemData::Load(Utils::BinaryReader& reader, std::uint32_t version) {
    auto item = std::make_shared<PickupItemData>();
    item->ID = reader.ReadString();
    item->PerkCount = reader.ReadInt32();
    item->Setting = reader.ReadSetting(Runtime::Configuration->Items);
    item->Seed = reader.ReadInt32();
    item->HasBeenUpgraded = reader.ReadBool();
    item->IsStartingItem = reader.ReadBool();
    item->BaseValues = LoadBaseValues(reader, version);
    item->Material = reader.ReadSetting(Runtime::Configuration->ItemMaterials);
    // The version is tested first so that `&&` skips the read for older saves. Reading regardless
    // would consume data that belongs to whatever follows the record.
    item->WasCrafted = version >= kFirstVersionWithCrafting && reader.ReadBool();
    // Comes before the check for an unknown kind, so an impossible count raises an error even for
    // an item that would be dropped.
    if (item->PerkCount < 0 || item->PerkCount > kLargestCredibleStack) {
        throw Utils::DamagedDataError("A stack of perks has an impossible size");
    }
    if (!item->Setting) {
        Engine::Log::Warning("Dropped an unknown item from a saved run");
        return nullptr;
    }
    // An item whose material cannot be found falls back to that of its kind, and so counts as not
    // transmuted.
    if (!item->Material) {
        item->Material = item->Setting->Material;
    }
    item->PostLoad(version);
    return item;
}

// Needs `Setting` and `HasBeenUpgraded`, so it runs after both are read. For an old save it starts
// from the kind's current list and takes over only saved values marked persistent. If the save
// holds a persistent 7 where the list now says 4, the item keeps 7; names that the kind no longer
// has disappear.
void PickupItemData::PostLoad(std::uint32_t version) {
    if (version >= GameData::LastVersionWithItemChange) {
        return;
    }
    const std::vector<BaseValue> loaded = std::move(BaseValues);
    BaseValues = Setting->CanBeUpgraded && HasBeenUpgraded ? Setting->UpgradeValues : Setting->StartValues;
    for (const BaseValue& value : loaded) {
        BaseValue* fresh = GetBaseValue(value.Name);
        if (fresh && value.Persistent) {
            fresh->Value = value.Value;
        }
    }
}

}  // namespace Gameplay
