/*
 * Handles an item that the player has collected. OnPickedUp records it and then chooses by type:
 * some items merely leave the machine, fillers are used at once, and the rest go to the display as
 * CollectedItemData. Along the way ReturnToPool decides whether the deck entry can be drawn again,
 * and CountUses works out how often a combat item is used. Status effects are started without
 * waiting for them, so the counters they may read are set first.
 */
#include "engine/core/log.h"
#include "gameplay/abilities/item_effects/modifications.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/collected_item_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/collected_item_display.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

// Gives 0 or 1, to be added to a use count.
int ExtraUseIf(bool condition, ESpecialPerkEffect perk) {
    return condition && Game::HasSpecialPerk(perk) ? 1 : 0;
}

// Each modification works on the result of the one before, converted to a whole number every time,
// so their order can change the outcome.
int ModifyUseCount(int useCount, const PickupItemData& item) {
    for (const Modification* modification : ListModifications(item.ActiveEffects)) {
        if (const auto* increase = dynamic_cast<const IncreaseUseCount*>(modification)) {
            const FighterData* fighter = Game::Instance->Data->Fighter.get();
            useCount = Engine::ToInt(increase->CalculateUseCount(useCount, fighter, item.BaseValues));
        }
    }
    return useCount;
}

}  // namespace

void ClawMachine::OnPickedUp(PickupItem& pickupItem) {
    const std::shared_ptr<PickupItemData> data = pickupItem.Data;
    const PickupItemSetting& setting = *data->Setting;
    Engine::Log::Info("Collected {}", setting.AssetName());
    Runtime::Progress->ProgressData.IncreaseEncounterCount(&setting);
    CountSpecialPickUps(*data);

    // The perk comes on top: the item still passes through the common steps below.
    if (setting.Type == EPickupItemType::SecretDoorItem) {
        Game::Instance->AddNewPerk(data);
    }
    // Such an item leaves the machine without returning to the pool or reaching the display.
    if (setting.Type == EPickupItemType::Mystery && !setting.CanBeCollected) {
        RemoveItem(&pickupItem, false);
        return;
    }
    if (setting.Type == EPickupItemType::Filler) {
        RemoveItem(&pickupItem, false);
        if (Fighter* fighter = Game::Instance->Dungeon->Fighter) {
            StartTask(fighter->UseFillerItem(data, _randomGenerator));
        }
        return;
    }
    const auto collected = std::make_shared<CollectedItemData>(data);
    // This call alone decides about the pool, hence the false passed to RemoveItem; with true the
    // entry could be listed twice.
    ReturnToPool(pickupItem, *collected);
    RemoveItem(&pickupItem, false);
    if (setting.Type == EPickupItemType::Combat) {
        CountUses(pickupItem, *collected);
    }
    CollectedItemDisplay->AddItem(collected);
}

void ClawMachine::RaiseOnAll(AbilityTriggerType trigger) {
    StartTask(Combatant::ExecuteStatusEffectsOnAll(trigger, _randomGenerator));
}

void ClawMachine::CountSpecialPickUps(const PickupItemData& item) {
    if (item.Setting->Group == EItemGroup::Fluff) {
        ++CollectedFluffThisTurn;
        RaiseOnAll(AbilityTriggerType::OnFluffCollected);
    }
    if (item.HasEffect(Runtime::Configuration->HauntedEffect)) {
        ++HauntedItemsCollectedThisTurn;
        RaiseOnAll(AbilityTriggerType::OnHauntedItemsCollected);
    }
}

void ClawMachine::ReturnToPool(const PickupItem& item, CollectedItemData& collected) {
    // With a stay chance of 30, a roll of 45 loses the item and a roll of 20 keeps it. Items
    // without the property make no roll.
    const bool isLost = item.Data->Setting->HasProperty(EItemProperty::Ethereal) &&
                        _randomGenerator.NextDouble() * 100.0 > Game::Instance->Data->EtherealStayChance;
    if (item.RemoveWhenCollected || isLost) {
        return;
    }
    const std::shared_ptr<PickupItemData> entry = item.RemoveUpgradeWhenCollected ? item.DeckItem : item.Data;
    // The original entry returns to the pool, and the collected item keeps a link to it with a
    // request to update it after use.
    if (item.RemoveUpgradeWhenCollected) {
        collected.DeckItem = entry;
        collected.UpdateDeckItemAfterUse = true;
    }
    // Starts the cooldown on the entry that returns; SpawnItems passes over it until the value is
    // down to 0.
    entry->Cooldown = entry->Setting->GetCooldown();
    _reusableItems.push_back(entry);
}

// Order matters, as modifications act only on what was added before them. Two uses plus one for
// the first item make 3; a modification that doubles gives 6, and the bonus for a lone item then
// makes 7.
void ClawMachine::CountUses(const PickupItem& item, CollectedItemData& collected) {
    const PickupItemData& data = *collected.ItemData;
    int uses = (item.UseTwiceWhenCollected ? 2 : 1) + ExtraUseIf(_isFirstItem, ESpecialPerkEffect::UseFirstItemTwice);
    uses = ModifyUseCount(uses, data);
    // Must come before the bonus for a lone item, because CountLoad sets PickedUpAlone.
    if (_isFirstItemThisClaw) {
        CountLoad(collected);
    }
    uses += ExtraUseIf(collected.PickedUpAlone, ESpecialPerkEffect::UseItemTwiceIfAlone);
    uses += ExtraUseIf(data.HasEffect(Runtime::Configuration->ShrinkEffect), ESpecialPerkEffect::UseShrunkenItemsTwice);
    Game::Instance->Data->Statistics.SetStat(EStatisticType::HighestItemUseCount, uses);
    collected.UseCount = uses;
    // Reached by combat items alone, so a filler does not use up the bonus for the first item.
    _isFirstItem = _isFirstItemThisClaw = false;
}

void ClawMachine::CountLoad(CollectedItemData& collected) {
    NumberOfItemsThisTurn = ClawMachineBox->CountItemsInDropZone();
    collected.FirstItem = true;
    // A count of 0 also passes as alone, for instance when the item has already left the zone.
    collected.PickedUpAlone = NumberOfItemsThisTurn <= 1;
    if (collected.PickedUpAlone) {
        RaiseOnAll(AbilityTriggerType::OnSingleItemCollected);
    }
    // Stored before OnItemsDropped is raised, so effects of that trigger can read both counts.
    IdenticalCollectedItemCount = ClawMachineBox->CountIdenticalItemsInDropZone();
    RaiseOnAll(AbilityTriggerType::OnItemsDropped);
}

}  // namespace Gameplay
