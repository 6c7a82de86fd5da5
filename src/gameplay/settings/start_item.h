#pragma once

#include <memory>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/core/random.h"
#include "gameplay/abilities/effect_target.h"
#include "gameplay/items/item_types.h"

namespace Gameplay {

/// The rule for one kind of item in a start deck or in the machine of a reward room.
/// Written in content as `oar`, `4 tin_sword` or, upgraded, `2 oar+`, unless it needs more fields.
struct StartItem {
    REFLECT_STRUCT(StartItem);

    bool RandomItemThatMeetsFilter = false;  ///< Draws among the items that pass all `Filters`, in place of `Item`.
    std::vector<EffectTarget> Filters;
    const PickupItemSetting* Item = nullptr;
    int Amount = 1;
    bool Upgraded = false;
    bool CustomSpawnChance = false;
    float SpawnChancePercentage = 100.0f;

    bool NotRandom() const { return !RandomItemThatMeetsFilter; }
    /// Rolls the spawn chance; draws only when there is one.
    bool ShouldAddItem(Engine::Random& random) const;
    /// One new item, or null when no item passes the filters.
    std::shared_ptr<PickupItemData> GetItem(Engine::Random& random) const;
    /// Rolls the spawn chance, then appends `count` new items.
    void AddTo(ItemList& items, int count, Engine::Random& random) const;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
    void Validate(Engine::Validation& check) const;
};

/// Follows each rule in turn, appending its `Amount` of new items.
void AddStartItems(ItemList& items, const std::vector<StartItem>& rules, Engine::Random& random);
void MarkAsStartingItems(const ItemList& items);

}  // namespace Gameplay
