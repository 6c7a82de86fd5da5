/*
 * Carries out the player's turn, in which collected items are used one at a time.
 * `PlayerTurnStart` raises the start events and then makes sure that `PlayerAttack` is running, a
 * loop that takes items from the claw machine's tube until `PlayerTurnEnd` clears
 * `_playerIsAttacking`, the fight is over or the fighter is gone. Each item goes through
 * `UseCollectedItem`, where it may be eaten instead, and then through `ClaimFindings` for rewards
 * and unlocks. These steps share `_random`, which is renewed at the start of each turn.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/collected_item_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/npcs/npc.h"
#include "gameplay/pets/pet.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/collected_item_display.h"

namespace Gameplay {
namespace {

using enum AbilityTriggerType;
using Platforms::Runtime;

constexpr double kFillerPace = 0.1;
constexpr double kGapBetweenItems = 0.1;
constexpr double kRescueSeconds = 0.5;

// With a `CombatDelay` of 0.5, an ordinary item gets 0.5 * 1.0 + 0.1 = 0.6 seconds and a filler
// 0.5 * 0.1 + 0.1 = 0.15. The time since `start` is subtracted, so slow effects do not add to the
// pause.
double DelayAfter(const PickupItemSetting& item, double start) {
    const double pace = item.Type == EPickupItemType::Filler ? kFillerPace : 1.0;
    return Dungeon::RemainingDelay(Runtime::Configuration->CombatDelay * pace + kGapBetweenItems, start);
}

}  // namespace

Engine::Task Dungeon::PlayerTurnStart() {
    _random = Engine::Random::Unseeded();
    co_await RaiseOnPlayerSide(OnTurnStart, _random);
    if (_isFirstTurn && IsCombat()) {
        co_await Combatant::ExecuteStatusEffectsOnAll(OnFirstTurnStarted, _random);
    }
    co_await RaiseOnPlayerSide(AfterTurnStart, _random);
    _isFirstTurn = false;
    _playerIsAttacking = true;
    RewardItems.clear();
    // The loop of the last turn may still be in its final wait, and then simply carries on.
    if (!_itemLoop.IsRunning()) {
        _itemLoop = StartTask(PlayerAttack());
    }
}

Engine::Task Dungeon::PlayerTurnEnd() {
    // The loop reads this only at the top of a pass, so a pass already under way still runs to its
    // end.
    _playerIsAttacking = false;
    co_await RaiseOnPlayerSide(OnTurnEnd, _random);
    co_await RaiseOnPlayerSide(AfterTurnEnd, _random);
}

Engine::Task Dungeon::ClawMachineFilled() {
    if (IsCombat()) {
        co_await Combatant::ExecuteStatusEffectsOnAll(OnClawMachineFill, _random);
    }
}

void Dungeon::OnItemAddedToClawMachine() {
    if (IsCombat()) {
        StartTask(Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType::OnItemAddedToClawMachine, _random));
    }
}

Engine::Task Dungeon::PlayerAttack() {
    // Each pass waits first, so the turn opens with a pause. When the tube gives no item, the last
    // delay is kept for the next look.
    double delay = Runtime::Configuration->CombatDelay;
    while (_playerIsAttacking) {
        co_await Engine::Seconds(delay);
        if (IsFightOver() || !Fighter) {
            co_return;
        }
        const Engine::Ref<UI::CollectedItemDisplay> tube = Game::Instance->ClawMachine->CollectedItemDisplay;
        if (const std::shared_ptr<CollectedItemData> item = tube->GetNextItem()) {
            const double start = Engine::Time::Now();
            co_await UseCollectedItem(item);
            // Worked out before the findings are claimed, so a rescue scene in `ClaimFindings`
            // does not shorten the pause that follows.
            delay = DelayAfter(*item->ItemData->Setting, start);
            co_await ClaimFindings(item->ItemData->Setting);
            if (item->UpdateDeckItemAfterUse) {
                item->DeckItem->CopyBaseValuesFromItem(*item->ItemData);
            }
            Game::UpdatePerks();
            if (IsFightOver()) {
                co_return;
            }
            tube->RemoveCurrentItem();
        } else if (!tube->HasItemsLeft()) {
            tube->ResetItems();
        }
    }
}

// An eaten item skips only `Fighter->Use`: the events for a used item and the pets' abilities
// follow in both cases. Whether it is eaten is decided after the first-item effects, so whatever
// those change counts.
Engine::Task Dungeon::UseCollectedItem(std::shared_ptr<CollectedItemData> item) {
    ResetLastAttack();
    if (item->FirstItem) {
        co_await Combatant::RaiseOn(Fighter, OnFirstCollectedItemUsed, _random);
    }
    if (ShouldConsumeItem(*item)) {
        co_await Combatant::RaiseOn(Fighter, OnPlayerConsumedItem, _random);
        co_await RaiseOnEach(PetList(), OnPlayerConsumedItem, _random, Fighter);
        Cheer();
    } else if (Fighter) {
        co_await Fighter->Use(item->ItemData, _random);
    }
    co_await Combatant::RaiseOn(Fighter, OnAbilityUse, _random);
    co_await RaiseOnPlayerSide(OnPlayerItemUsed, _random);
    co_await RaiseOnEach({Enemies.begin(), Enemies.end()}, OnPlayerItemUsed, _random);
    if (item->ItemData->Setting->HasPetAbilities) {
        co_await LetPetsUse(item);
    }
}

Engine::Task Dungeon::LetPetsUse(std::shared_ptr<CollectedItemData> item) {
    // Walks a copy, because a use can change `Pets`; a pet that joins meanwhile waits for the next
    // item. Each is tested before its use, as the first-item effects may have removed it.
    for (const Engine::Ref<Pet>& pet : std::vector(Pets)) {
        if (item->FirstItem) {
            co_await Combatant::RaiseOn(pet, OnFirstCollectedItemUsed, _random);
        }
        if (pet) {
            co_await pet->Use(item->ItemData, _random);
        }
        co_await Combatant::RaiseOn(pet, OnAbilityUse, _random);
    }
}

bool Dungeon::ShouldConsumeItem(const CollectedItemData& item) const {
    const PickupItemData* data = item.ItemData.get();
    const auto perkEats = [data](const SpecialPerkEffectData& perk) {
        return perk.Effect->ItemsToBeConsumed.IsTarget(data);
    };
    const auto petEats = [data](const Engine::Ref<Pet>& pet) {
        const PetSetting& setting = *pet->PetData()->Setting;
        return setting.ConsumeItems && setting.ItemsToBeConsumed.IsTarget(data);
    };
    return std::ranges::any_of(Game::GetAllSpecialPerks(ESpecialPerkEffect::ConsumeCollectedItems), perkEats) ||
           std::ranges::any_of(Pets, petEats);
}

Engine::Task Dungeon::ClaimFindings(const PickupItemSetting* item) {
    if (item->GivesRewardWhenCollected) {
        for (const ItemReward& reward : item->ItemRewards) {
            // Each roll is given the prizes won so far this turn, including those from this loop,
            // and may come back empty.
            if (const std::shared_ptr<PickupItemData> prize = reward.GetItem(_random, RewardItems)) {
                RewardItems.push_back(prize);
            }
        }
        Cheer();
    }
    if (item->Type == EPickupItemType::SecretDoorItem) {
        // The door is found in the machine rather than by the fighter, so its sound comes from the middle.
        Hop();
        Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->BuffSound);
    }
    // `SkinToUnlock` is read only when the flag is set, and a skin that is already unlocked brings
    // no second cheer.
    if (item->UnlocksSkinWhenCollected && item->SkinToUnlock->IsLocked()) {
        Cheer();
        Runtime::Progress->ProgressData.UnlockItem(item->SkinToUnlock);
    }
    if (item->IsCaptiveKey) {
        co_await TryCaptiveKey(item);
    }
}

// Needs an NPC in the room. The matching key frees the captive; any other is recorded as used, and
// the sad animation plays only if the run has no rescue yet. Progress is saved in both cases, and
// clearing `PlayExitAnimation` keeps `ExitRoom` from adding the happy animation.
Engine::Task Dungeon::TryCaptiveKey(const PickupItemSetting* key) {
    Hop();
    GameData& run = *Game::Instance->Data;
    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    const NPCSetting& captive = *NPC->Data.Setting;
    if (progress.MatchingCaptiveKey == key->PersistentId) {
        run.HasRescuedCaptive = true;
        NPC->ShowStaticSprite(false);
        co_await NPC->PlayAnimation(captive.HappyAnimation, captive.PerformAbilityAnimation);
        CurrentRoom->PlayExitAnimation = false;
        co_await Engine::RealSeconds(kRescueSeconds);
    } else {
        progress.UsedCaptiveKeys.push_back(key->PersistentId);
        if (!run.HasRescuedCaptive) {
            co_await NPC->PlayAnimation(captive.SadAnimation);
            CurrentRoom->PlayExitAnimation = false;
        }
    }
    Runtime::Progress->SaveProgress();
}

// The figure can be gone while an item is still being handled, so this then does nothing.
void Dungeon::Hop() {
    if (Fighter) {
        Fighter->StartAnimation(_fighterData->CurrentSkin->PerformAbilityAnimation);
    }
}

// The sound is placed by the room's spot for the player, so it does not depend on the figure being
// there.
void Dungeon::Cheer() {
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->BuffSound,
                                            CurrentRoom->PlayerPosition->Position());
    Hop();
}

}  // namespace Gameplay
