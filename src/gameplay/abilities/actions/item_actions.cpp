/*
 * Adds, destroys, changes and takes items in the claw machine. Effects, replacements and
 * transmutations share one path: `FindItems` filters a copy of the machine's list, then `PickSome`
 * shuffles and shortens it. Stealing looks for one item at a time through `ChooseLoot`, while
 * adding and destroying leave the work to the machine. A picked list is a snapshot, so loops that
 * wait between items have to allow for items that have gone in the meantime.
 */
#include "gameplay/abilities/actions/item_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "ui/items/item_deck_display.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

ClawMachine& Machine() {
    return *Game::Instance->ClawMachine;
}

template <class Test>
PickupList FindItems(Test accepts) {
    PickupList items = Machine().CurrentItems;
    // Empty references go before the test runs, so `accepts` may dereference its item without
    // checking.
    std::erase_if(items, [&accepts](const Engine::Ref<PickupItem>& item) { return !item || !accepts(item); });
    return items;
}

/// Up to `count` of `items`, at random; a fraction counts as one more.
PickupList PickSome(PickupList items, double count, const AbilityData& data) {
    Utils::ArrayUtils::Shuffle(items, *data.RandomGenerator);
    // The clamp means `resize` can only shorten the list, never pad it with empty references: of
    // five items, a count of 2.1 keeps 3, 8 keeps 5 and -1 keeps none.
    items.resize(Engine::Clamp(Engine::CeilToInt(count), 0, static_cast<int>(items.size())));
    return items;
}

// Looks again from `DontDrop` up only when no combat item is `Rare` or better. Within the list
// that is used, rarity no longer counts. `StealItemAction` takes an empty result to mean that
// there is nothing left to steal.
Engine::Ref<PickupItem> ChooseLoot(Engine::Random& random) {
    const auto findAtLeast = [](EItemRarity rarity) {
        return FindItems([rarity](const auto& item) {
            return item->Data->Setting->Type == EPickupItemType::Combat && item->Data->Setting->Rarity >= rarity;
        });
    };
    const PickupList valuables = findAtLeast(EItemRarity::Rare);
    return Utils::ArrayUtils::RandomItem(valuables.empty() ? findAtLeast(EItemRarity::DontDrop) : valuables, random);
}

}  // namespace

FIELDS(AddItemSetting) {
    FIELD(RandomItemFromDeck);
    FIELD(CompletelyRandomItem);
    FIELD(ItemFromStatusEffect);
    FIELD(Item);
    FIELD(Upgraded);
    FIELD(ApplyMaterialFromCurrentItem);
    FIELD(ItemAmount);
    FIELD(NoDelay);
    FIELD(TriggerInMysteryRooms);
    FIELD(HasMaximum);
    FIELD(MaximumAmount);
}

void AddItemSetting::Validate(Engine::Validation& check) const {
    // A disabled action passes without a source.
    check.Require(!Enabled || Item || RandomItemFromDeck || CompletelyRandomItem || ItemFromStatusEffect, "AddItem",
                  "needs an Item, or one of the flags that name a source");
}

Engine::Task AddItemSetting::ExecuteAction(AbilityData& data) const {
    if (NoDelay) {
        // `AddTo` is a plain function and not a coroutine, so the count and the source are settled
        // here, before the machine's task is handed over. The empty task lets the ability move on
        // at once.
        Game::Instance->StartTask(AddTo(Machine(), data));
        return {};
    }
    return AddTo(Machine(), data);
}

int AddItemSetting::CalculateCount(const AbilityData& data) const {
    // Rounds up after multiplying and before the cap: 1.5 * 3 = 4.5 becomes 5, and a maximum of 3
    // then brings it down to 3.
    const int count = Engine::CeilToInt(data.Evaluate(*ItemAmount) * data.Multiplier);
    const RoomSetting* room = Game::GetCurrentRoom();
    // With no current room the rule does not apply, and the items are added as usual.
    if (!TriggerInMysteryRooms && room && room->RoomType == EMapTileType::MysteryClawMachine) {
        return 0;
    }
    return HasMaximum ? std::min(count, Engine::ToInt(data.Evaluate(*MaximumAmount))) : count;
}

// The order of the checks is the order of precedence: fully random, from the deck, from the status
// effect, and `Item` only when no flag is set. `Upgraded` reaches the first and the last of these;
// the deck path passes on nothing but the count.
Engine::Task AddItemSetting::AddTo(ClawMachine& machine, const AbilityData& data) const {
    const int count = CalculateCount(data);
    if (CompletelyRandomItem) {
        return machine.AddRandomItems(count, *data.RandomGenerator, 0.0f, Upgraded);
    }
    if (RandomItemFromDeck) {
        return machine.AddRandomItemsFromDeck(count);
    }
    // The count plays no part here, so neither the maximum nor the mystery room rule holds this
    // item back. A stack without an item gives an empty task.
    if (ItemFromStatusEffect) {
        const bool holdsItem = data.CurrentStatusEffect && data.CurrentStatusEffect->Item;
        return holdsItem ? machine.AddItem(data.CurrentStatusEffect->Item, 0.0f) : Engine::Task();
    }
    // Without a current item the flag is dropped, and the new items are added with no material to
    // set.
    const bool setMaterial = ApplyMaterialFromCurrentItem && data.CurrentItem;
    return machine.AddItems(Item, count, 0.0f, Upgraded, setMaterial,
                            setMaterial ? data.CurrentItem->Material : nullptr);
}

FIELDS(DestroyItemSetting) {
    FIELD(PercentageOfItems).Required();
    FIELD(TargetItems).Required();
    FIELD(ShowParticleEffect);
    FIELD(Particles);
}

Engine::Task DestroyItemSetting::ExecuteAction(AbilityData& data) const {
    // `data.Multiplier` has no effect on the share.
    const auto share = static_cast<float>(data.Evaluate(*PercentageOfItems));
    return Machine().RemoveRandomItems(TargetItems, share, ShowParticleEffect ? Particles.Get() : nullptr, false);
}

FIELDS(ApplyItemEffectAction) {
    FIELD(Effect).Required();
    FIELD(TargetItems).Required();
    FIELD(TargetCount).Required();
}

Engine::Task ApplyItemEffectAction::ExecuteAction(AbilityData& data) const {
    // Items that already have the effect are left out before the pick, so they do not use up the
    // count: of five matches with two already affected, a count of 3 reaches the other three.
    const PickupList eligible =
        FindItems([this](const auto& item) { return TargetItems.IsTarget(item) && !item->Data->HasEffect(Effect); });
    for (const auto& item : PickSome(eligible, data.Multiplier * data.Evaluate(*TargetCount), data)) {
        item->ApplyItemEffect(data.SourceData.get(), Effect, true);
    }
    // The wait comes after the loop, so the picked items are not spread over several frames.
    co_await Engine::NextFrame();
}

FIELDS(ReplaceItemAction) {
    FIELD(TargetItems).Required();
    FIELD(ReAddToSpawnlist);
    FIELD(ReplaceAllItems);
    FIELD(TargetCount);
    FIELD(ReplacementItem).Required();
    FIELD(Upgraded);
    FIELD(SpawnMultipleItems);
    FIELD(ItemCount);
    FIELD(KeepItemCollider);
    FIELD(KeepItemMaterial);
}

Engine::Task ReplaceItemAction::ExecuteAction(AbilityData& data) const {
    const PickupList eligible = FindItems([this](const auto& item) { return TargetItems.IsTarget(item); });
    // The multiplier is applied to this count as well, so with `ReplaceAllItems` a multiplier of
    // 0.5 replaces half of the matches, rounded up. A multiplier of 2 still takes each item once,
    // since `PickSome` caps the count.
    const double count = ReplaceAllItems ? static_cast<double>(eligible.size()) : data.Evaluate(*TargetCount);
    const int pieces = Engine::CeilToInt(data.Evaluate(*ItemCount) * data.Multiplier);
    for (const Engine::Ref<PickupItem>& item : PickSome(eligible, data.Multiplier * count, data)) {
        // Items get collected while the action works its way through them.
        if (!Machine().Holds(item)) {
            continue;
        }
        if (SpawnMultipleItems) {
            // The new items go in first because they need the old one's position, which is read
            // before it is destroyed.
            co_await Machine().AddItemsAtPosition(ReplacementItem, pieces, 0, Upgraded, item->Position());
            co_await Machine().DestroyItem(item, ReAddToSpawnlist, nullptr);
        } else {
            ChangeInPlace(*item);
            // Spreads the changes out, one item for each physics step.
            co_await Engine::NextPhysicsStep();
        }
    }
}

void ReplaceItemAction::ChangeInPlace(PickupItem& item) const {
    // Generated afresh for each item. The material has to be copied over before `ChangeData` puts
    // this in place of the old data.
    const std::shared_ptr<PickupItemData> replacement = ReplacementItem->GenerateData(Upgraded);
    if (KeepItemMaterial) {
        replacement->Material = item.Data->Material;
    }
    item.ChangeData(replacement, true, KeepItemCollider);
}

FIELDS(StealItemAction) {
    FIELD(StolenItemEffect).Required();
    FIELD(Amount);
    FIELD(ShowParticleEffect);
    FIELD(Particles);
}

Engine::Task StealItemAction::ExecuteAction(AbilityData& data) const {
    const double count = data.Evaluate(*Amount);
    // The count is compared unrounded, so 1.5 still takes two items. The target is checked again
    // each time round because applying the effect is awaited.
    for (int i = 0; i < count && data.Target; ++i) {
        // Chosen anew each time round, so the pick follows what the machine holds now and turns to
        // common items once the rare ones run out.
        const Engine::Ref<PickupItem> item = ChooseLoot(*data.RandomGenerator);
        if (!item) {
            co_return;
        }
        // Built while the item still exists, since the stack takes over its data. Each item gets
        // an application of its own with an amount of 1.
        const StatusEffectApplication loot{.Source = data.Source,
                                           .StatusEffect = StolenItemEffect,
                                           .Amount = 1.0,
                                           .Unavoidable = true,
                                           .Item = item->Data};
        // Has to leave the machine's list before it is destroyed, or the next search could find it
        // again.
        Machine().RemoveItem(item, false);
        item->PlayParticles(Particles);
        Engine::Destroy(item->Owner());
        co_await data.Target->ApplyStatusEffect(loot, *data.RandomGenerator);
    }
}

FIELDS(TransmuteItemAction) {
    FIELD(TargetItems).Required();
    FIELD(UseThisItemMaterial);
    FIELD(Material);
    FIELD(ItemCount).Required();
}

void TransmuteItemAction::Validate(Engine::Validation& check) const {
    check.Require(!Enabled || Material || UseThisItemMaterial, "TransmuteItems", "needs a Material");
}

Engine::Task TransmuteItemAction::ExecuteAction(AbilityData& data) const {
    if (UseThisItemMaterial && !data.CurrentItem) {
        co_return;
    }
    // `UseThisItemMaterial` wins when a `Material` is set too.
    const ItemMaterialSetting* material = UseThisItemMaterial ? data.CurrentItem->Material : Material;
    // Items already made of this material are left out, so the count goes to items that will
    // change.
    const PickupList eligible = FindItems(
        [this, material](const auto& item) { return TargetItems.IsTarget(item) && item->Data->Material != material; });
    for (const auto& item : PickSome(eligible, data.Multiplier * data.Evaluate(*ItemCount), data)) {
        // `FindItems` has dropped empty references already; this covers an item that goes away
        // during an earlier wait.
        if (item) {
            item->Data->Material = material;
            co_await Engine::NextPhysicsStep();
        }
    }
    // Refreshed once after the last change, and also when nothing matched.
    Machine().DeckDisplay->RefreshItems(Game::Instance->Data->Items);
}

}  // namespace Gameplay
