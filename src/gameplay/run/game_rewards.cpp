/*
 * Gives the player what a finished room is worth. ShowRewardScreen chooses by tile type: fights
 * offer a random item, bosses offer an item or a perk, and other rooms offer the prizes already
 * collected there. These offers go through ShowRewardSelectionPopup, which waits for the window to
 * close and then hands the chosen items to the run. Outside rewards, the same window shows the
 * deck and the statistics.
 */
#include <algorithm>

#include "engine/tasks/task.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/audio/music_player.h"
#include "platforms/runtime.h"
#include "ui/menus/game_over_screen.h"
#include "ui/popups/run_end_screen.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/tabs/deck_tab.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/tabs/stats_tab.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

constexpr float kFightVictorySeconds = 2.5f;
constexpr float kPrizeSeconds = 0.5f;
constexpr float kMusicCutSeconds = 0.01f;
constexpr std::size_t kMostMachinePrizes = 3;

// Cuts the music almost at once, so that it does not play on under the victory sound.
Engine::Task Celebrate(float seconds) {
    Runtime::Instance->MusicPlayer->StopCurrentMusic(kMusicCutSeconds);
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->VictorySound);
    co_await Engine::Seconds(seconds);
}

// Turns a null item into an empty list, so callers can test for prizes by emptiness and no null
// reaches the popup.
ItemList ListOf(const std::shared_ptr<PickupItemData>& item) {
    return item ? ItemList{item} : ItemList{};
}

// Fortune cards are stored with the perks but not registered as a choice, so their tags do not
// count. Types without a case of their own are not added to the run.
void HandOver(Game& game, const std::shared_ptr<PickupItemData>& reward) {
    switch (reward->Setting->Type) {
        case EPickupItemType::Combat:
            game.AddNewItem(reward);
            game.RegisterChosenItem(reward->Setting);
            break;
        case EPickupItemType::Perk:
            game.AddNewPerk(reward);
            game.RegisterChosenItem(reward->Setting);
            break;
        case EPickupItemType::FortuneCard:
            game.AddNewPerk(reward);
            break;
        default:
            break;
    }
}

}  // namespace

Engine::Task Game::ShowRewardScreen() {
    switch (CurrentTile().Type) {
        case EMapTileType::Fight:
        case EMapTileType::HardFight:
            co_await Celebrate(kFightVictorySeconds);
            co_await ShowRewardSelectionPopup(ERewardType::RandomItem, Runtime::Configuration->RerollCost, 1);
            break;
        case EMapTileType::Bossfight:
        case EMapTileType::KeeperFight:
            co_await RewardBossFight();
            break;
        default:
            co_await OfferPrizes();
            break;
    }
}

Engine::Task Game::RewardBossFight() {
    const GameConfiguration& configuration = *Runtime::Configuration;
    if (!HasSpecialPerk(ESpecialPerkEffect::NoHealAfterBoss)) {
        FighterData& fighter = *Data->Fighter;
        // BossHealing is a fraction of the maximum: 0.3 with 90 out of 100 would give 120, which
        // is capped at 100.
        fighter.Health = std::min(fighter.MaxHealth, fighter.Health + fighter.MaxHealth * Data->Difficulty.BossHealing);
    }
    co_await Celebrate(kFightVictorySeconds);

    // A keeper fight does not count as the last boss, even on the end floor.
    const bool isLastBoss =
        CurrentTile().Type == EMapTileType::Bossfight && Data->MapData->Floor == configuration.EndFloor;
    if (isLastBoss) {
        co_await RunEndScreen->ShowAndWait(Data->Fighter);
    }
    // The run can be over by the time the end screen closes, and then there is no reward.
    if (IsGameOver) {
        co_return;
    }
    // The first of two bosses gives an item and the second a perk. The last boss of the run gives
    // a perk in either case.
    if (CurrentTile().IsFirstOfTwoBosses && !isLastBoss) {
        co_await ShowRewardSelectionPopup(ERewardType::RandomItem, configuration.RerollCost, 1);
    } else {
        co_await ShowRewardSelectionPopup(ERewardType::RandomPerk, configuration.PerkRerollCost, 1);
    }
}

// A perk room celebrates even if it yields nothing, and lets the player pick one prize. Elsewhere
// an empty list skips the whole scene, and the player may take as many prizes as there are.
Engine::Task Game::OfferPrizes() {
    const ItemList prizes = CollectPrizes();
    const bool isPerkRoom = CurrentTile().Type == EMapTileType::PerkReward;
    if (isPerkRoom || !prizes.empty()) {
        co_await Celebrate(kPrizeSeconds);
    }
    if (!prizes.empty()) {
        const int pickCount = isPerkRoom ? 1 : static_cast<int>(prizes.size());
        co_await ShowRewardSelectionPopup(ERewardType::SpecificItem, 0.0, pickCount, prizes);
    }
}

ItemList Game::CollectPrizes() const {
    switch (CurrentTile().Type) {
        case EMapTileType::Healing:
        case EMapTileType::MysteryClawMachine: {
            // Works on a copy, so trimming leaves the dungeon's own list whole. Taking the smaller
            // size means that resize can just shorten; growing would add null items.
            ItemList prizes = Dungeon->RewardItems;
            prizes.resize(std::min(prizes.size(), kMostMachinePrizes));
            return prizes;
        }
        case EMapTileType::Gambling:
            return CollectWinnings();
        case EMapTileType::FortuneTeller:
            return ListOf(FortuneTellerUI->BoughtItem);
        case EMapTileType::PerkReward:
            return TumblerMachine->GetRewardItems();
        default:
            return {};
    }
}

ItemList Game::CollectWinnings() const {
    switch (GetCurrentRoom()->GamblingMachineType) {
        case EGamblingMachineType::SlotMachine:
            return SlotMachine->GetRewardItems();
        case EGamblingMachineType::LuckyWheel:
            return LuckyWheel->GetRewardItems();
        case EGamblingMachineType::Pachinko:
            return ListOf(PachinkoMachine->CollectedItem);
    }
    return {};
}

// The items are taken by value because the coroutine goes on after its waits, when a caller's list
// might be gone.
Engine::Task Game::ShowRewardSelectionPopup(ERewardType rewardType, double rerollCost, int pickCount,
                                            ItemList specificItems) {
    // The player may have opened the deck in this very frame, before the pause could take hold.
    co_await Engine::While([this] { return PopupWindow->IsShown(); });
    PopupWindow->Init(false);
    const auto rewardTab = Engine::Instantiate(RewardSelectionTabTemplate, PopupWindow->ContentParent);
    rewardTab->Init(rewardType, pickCount, rerollCost, _randomGenerator, specificItems);
    PopupWindow->AddTab(rewardTab, true);
    // Passes false so that the reward tab stays the selected one.
    AddDeckAndStatsTabs(false);

    _inRewardPopup = true;
    co_await PopupWindow->ShowAndWait(false, false);
    _inRewardPopup = false;

    // The tab is read after the window has closed, so it must still exist then. Without a
    // confirmed selection the run gains nothing.
    if (rewardTab->ItemsSelected) {
        for (const std::shared_ptr<PickupItemData>& reward : rewardTab->ChosenItems) {
            HandOver(*this, reward);
        }
    }
}

// Works as a toggle: while the window or the game over screen is up, it asks the window to close
// instead of setting it up a second time.
Engine::Task Game::ShowDeckAndStats() {
    if (PopupWindow->IsShown() || GameOverScreen->IsShown()) {
        PopupWindow->CloseButtonClicked = true;
        co_return;
    }
    PopupWindow->Init(true);
    AddDeckAndStatsTabs(true);
    co_await PopupWindow->ShowAndWait(false, true);
}

// Expects PopupWindow->Init to have run, as both callers see to. New tabs are made each time, from
// the items and perks the run holds at that moment.
void Game::AddDeckAndStatsTabs(bool selectDeck) {
    const auto deckTab = Engine::Instantiate(DeckTabTemplate, PopupWindow->ContentParent);
    deckTab->Init(Data->Items, Data->Perks);
    const auto statsTab = Engine::Instantiate(StatsTabTemplate, PopupWindow->ContentParent);
    statsTab->Init();
    PopupWindow->AddTab(deckTab, selectDeck);
    PopupWindow->AddTab(statsTab, false);
}

}  // namespace Gameplay
