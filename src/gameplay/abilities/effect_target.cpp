/*
 * Decides whether an item passes a filter. The three `IsTarget` overloads form a chain from the
 * body in the machine to its data and on to its setting: each answers the types that need its own
 * level and hands the rest down. A null at any level is no match.
 */
#include "gameplay/abilities/effect_target.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/fields.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/pickup_item.h"

namespace Gameplay {
namespace {

// The names must match the fields listed below. `None` and `AllItems` are missing because no field
// belongs to them.
constexpr std::array<std::pair<std::string_view, EEffectTargetType>, 6> kTypeByField{{
    {"Layer", EEffectTargetType::Layer},
    {"Materials", EEffectTargetType::Materials},
    {"Items", EEffectTargetType::Items},
    {"Group", EEffectTargetType::ItemGroup},
    {"ItemType", EEffectTargetType::ItemType},
    {"Effect", EEffectTargetType::ItemEffect},
}};

}  // namespace

FIELDS(EffectTarget) {
    fields.Positional();
    FIELD(TargetType);
    FIELD(Layer);
    FIELD(Materials);
    FIELD(Items);
    FIELD(Group);
    FIELD(ItemType);
    FIELD(Effect);
}

// Only infers `TargetType` from the fields present and reads none of them, hence the false at the
// end. The loop does not stop at a match, so with both `Layer` and `Items` given, the later row,
// `Items`, wins.
bool EffectTarget::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    for (const auto& [field, type] : kTypeByField) {
        if (node.Find(field)) {
            TargetType = type;
        }
    }
    return false;
}

bool EffectTarget::IsTarget(const Engine::Ref<PickupItem>& item) const {
    if (!item) {
        return false;
    }
    return TargetType == EEffectTargetType::Layer ? Layer.Contains(item->Owner().Layer()) : IsTarget(item->Data.get());
}

bool EffectTarget::IsTarget(const PickupItemData* item) const {
    if (!item) {
        return false;
    }
    switch (TargetType) {
        case EEffectTargetType::Materials:
            // Compares the item's own material, which can differ from that of its setting, for
            // instance after a replacement that kept the old one.
            return std::ranges::count(Materials, item->Material) > 0;
        case EEffectTargetType::ItemEffect:
            return item->HasEffect(Effect);
        default:
            return IsTarget(item->Setting);
    }
}

bool EffectTarget::IsTarget(const PickupItemSetting* item) const {
    if (!item) {
        return false;
    }
    switch (TargetType) {
        case EEffectTargetType::Materials:
            return std::ranges::count(Materials, item->Material) > 0;
        case EEffectTargetType::Items:
            // Compares pointers, so an item matches only if its very setting is listed.
            return std::ranges::count(Items, item) > 0;
        case EEffectTargetType::ItemGroup:
            return item->Group == Group;
        case EEffectTargetType::AllItems:
            return true;
        case EEffectTargetType::ItemType:
            return item->Type == ItemType;
        // `None` ends here, as do `Layer` and `ItemEffect`, which a setting alone cannot answer.
        default:
            return false;
    }
}

}  // namespace Gameplay
