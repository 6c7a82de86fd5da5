#pragma once

#include <vector>

#include "engine/assets/reflect.h"
#include "engine/core/object.h"
#include "engine/scene/layers.h"
#include "gameplay/items/item_types.h"

namespace Gameplay {

class ItemEffectSetting;
class ItemMaterialSetting;
class PickupItem;

enum class EEffectTargetType {
    None = 0,
    Layer = 1,
    Materials = 2,
    Items = 3,
    ItemGroup = 4,
    AllItems = 5,
    ItemType = 6,
    ItemEffect = 7,
};

/// A filter of items. `TargetType` says which one of the other fields counts.
struct EffectTarget {
    REFLECT_STRUCT(EffectTarget);

    EEffectTargetType TargetType = EEffectTargetType::None;
    Engine::LayerMask Layer;
    std::vector<const ItemMaterialSetting*> Materials;
    std::vector<const PickupItemSetting*> Items;
    EItemGroup Group = EItemGroup::None;
    EPickupItemType ItemType = EPickupItemType::Combat;
    const ItemEffectSetting* Effect = nullptr;

    /// Only a body in the machine can match by `Layer`.
    bool IsTarget(const Engine::Ref<PickupItem>& item) const;
    bool IsTarget(const PickupItemData* item) const;
    /// A kind of item never matches by `Layer` or `ItemEffect`.
    bool IsTarget(const PickupItemSetting* item) const;

    /// Content may write just `AllItems`, and may leave `TargetType` out when it gives the field that counts.
    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

}  // namespace Gameplay
