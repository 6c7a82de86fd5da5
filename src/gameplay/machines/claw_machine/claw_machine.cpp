/*
 * Runs the rooms, turns and rounds of the claw machine. Init builds the box and the shuffled draw
 * order; StartTurn resets the counters, creates the turn's claws and spawns items. Each
 * CollectItems call then brings in the claw at the round counter and sleeps until a flag wakes it:
 * the claw's report, a cancelled turn or a finished room. The counter is not advanced here but
 * through IncreaseRoundCount, so the caller must do that between rounds. The claws' reports are
 * passed on as static events.
 */
#include "gameplay/machines/claw_machine/claw_machine.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/hud/claw_timer.h"
#include "ui/hud/collected_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/widgets/exposed_button.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

constexpr int kMostRandomClaws = 3;
constexpr float kPauseAfterRewards = 1.0f;

bool IsRoomFinished() {
    return Game::Instance->Dungeon->HasFinishedRoom();
}

ClawList DealRandomClaws(Engine::Random& random) {
    // A copy, so that filtering leaves the configuration's own list untouched.
    std::vector<const ClawSetting*> choices = Platforms::Runtime::Configuration->Claws;
    std::erase_if(choices, [](const ClawSetting* claw) { return claw->IsLocked() || !claw->CanBeUsedByPlayer; });
    ClawList claws;
    // The choices are not reduced by a draw, so the same setting can be dealt twice. If none is
    // usable the result is empty, and ChooseClawsOfTurn falls back to the default claw.
    for (int count = random.Next(1, kMostRandomClaws + 1); count > 0 && !choices.empty(); --count) {
        claws.push_back(Utils::ArrayUtils::RandomItem(choices, random)->GenerateData());
    }
    return claws;
}

}  // namespace

FIELDS(ClawMachine) {
    FIELD(ClawTimer).Required();
    FIELD(PropellerClawTimer).Required();
    FIELD(CollectedItemDisplay).Required();
    FIELD(DeckDisplay).Required();
    FIELD(PerkDisplay).Required();
    FIELD(ClawMachineButtonParent).Required();
    FIELD(LeftButton).Required();
    FIELD(RightButton).Required();
    FIELD(DropButton).Required();
    FIELD(SkipTurnButton).Required();
}

void ClawMachine::Init(const ClawMachineBoxSetting* clawMachineBox, ClawList claws, const ItemList& deck,
                       bool itemLimit, bool spawnFluff, const LiquidSetting* defaultLiquid) {
    // Has to come first: it destroys the previous box and clears the default liquid, which are
    // both set anew below.
    CleanUp();
    _randomGenerator = Engine::Random::Unseeded();
    _claws = std::move(claws);
    _clawsToAdd.clear();
    _replacementClaw.reset();
    _nextEnemyClaw = nullptr;
    _defaultLiquid = defaultLiquid;
    // Provisional; CreateClawsOfTurn sets it again from the claws really made.
    _maxRounds = static_cast<int>(_claws.size());
    _roundCounter = 0;

    _spawnableItems = deck;
    Utils::ArrayUtils::Shuffle(_spawnableItems, _randomGenerator);
    _reusableItems.clear();
    _spawnFluff = spawnFluff;
    _hasItemLimit = itemLimit;
    _isInitialSpawn = _isFirstItem = _isFirstItemThisClaw = true;

    ClawMachineBox = clawMachineBox->CreateBox(*this);
    InitDisplays();
}

void ClawMachine::InitDisplays() const {
    DeckDisplay->Init(Game::Instance->Data->Items);
    PerkDisplay->Init(Game::Instance->Data->Perks);
    CollectedItemDisplay->Init();
    ClawTimer->Show(false);
    PropellerClawTimer->Show(false);
}

void ClawMachine::CleanUp() {
    if (ClawMachineBox) {
        Engine::Destroy(ClawMachineBox->Owner());
    }
    ClawMachineBox = nullptr;
    CurrentClaw = nullptr;
    CurrentItems.clear();
    UpcomingClawList.clear();
    NumberOfItemsThisTurn = 0;
    _defaultLiquid = nullptr;
    _playerInputAllowed = _playerClawMovementAllowed = false;
}

Engine::Task ClawMachine::StartTurn() {
    Engine::Physics::SetGravity(Engine::kNormalGravity);
    PropellerClawTimer->Show(false);
    _isFirstItem = _isFirstItemThisClaw = true;
    _roundCounter = NumberOfItemsThisTurn = CollectedFluffThisTurn = HauntedItemsCollectedThisTurn = 0;
    _hasCancelled = false;
    CreateClawsOfTurn();

    // The exchange empties the member, so the liquid is poured once, at the first turn after Init.
    if (const LiquidSetting* liquid = std::exchange(_defaultLiquid, nullptr)) {
        const Engine::Ref<WaterLevel> water = ClawMachineBox->WaterLevel;
        co_await water->ChangeLiquid(liquid);
        co_await water->ChangeWaterLevel(nullptr, 1.0f, _randomGenerator);
    }
    co_await SpawnItems(Game::Instance->Data->MaxItemsPerRound, false);
    // Cooling comes after the spawn, so an item with a cooldown of 1 still has it during this
    // turn's draw and reaches 0 for the next. The count stops at zero.
    for (const auto& item : _reusableItems) {
        item->Cooldown -= item->Cooldown > 0 ? 1 : 0;
    }
}

ClawList ClawMachine::ChooseClawsOfTurn() {
    const bool isRandom = Game::HasSpecialPerk(ESpecialPerkEffect::RandomizedClaws) && IsInFight();
    ClawList claws = isRandom ? DealRandomClaws(_randomGenerator) : _claws;
    // Empty slots go before the emptiness check, so a list of nothing but empty slots also gets
    // the default claw.
    std::erase_if(claws, [](const auto& claw) { return !claw || !claw->Setting; });
    if (claws.empty()) {
        claws.push_back(Game::Instance->Data->DefaultClaw->GenerateData());
    }
    // Both exchanges clear what they take, which limits additions and replacement to one turn.
    // With two own claws, one added and a replacement, the turn has three: the replacement, the
    // second own claw, the added one. The fallback above guarantees that front() exists.
    std::ranges::move(std::exchange(_clawsToAdd, {}), std::back_inserter(claws));
    if (_replacementClaw) {
        claws.front() = std::exchange(_replacementClaw, nullptr);
    }
    return claws;
}

void ClawMachine::CreateClawsOfTurn() {
    UpcomingClawList.clear();
    const auto& queue = ClawMachineBox->ClawSpawnPoints;
    for (const auto& entry : ChooseClawsOfTurn()) {
        const std::size_t place = UpcomingClawList.size();
        const Engine::Ref<Claw> claw = UpcomingClawList.emplace_back(entry->CreateClaw(*this));
        // Claws beyond the queue share the reserve point: with 3 spawn points and 5 claws, the
        // last two start there.
        claw->Owner().SetPosition(
            (place < queue.size() ? queue[place] : ClawMachineBox->ClawReserveSpawnPoint)->Position());
    }
    _maxRounds = static_cast<int>(UpcomingClawList.size());
}

Engine::Task ClawMachine::CollectItems() {
    if (!_hasCancelled) {
        co_await BringNextClaw();
    }
    // Asked again because the turn can be cancelled while the claws are still moving in.
    if (_hasCancelled) {
        co_return;
    }
    _playerInputAllowed = _playerClawMovementAllowed = true;
    _playerActionFinished = false;
    _remainingClawTime = Game::Instance->Data->ClawTimer;
    co_await Engine::Until([this] { return _playerActionFinished || IsRoomFinished() || _hasCancelled; });

    const RoomSetting* room = Game::GetCurrentRoom();
    // The last claw of a reward room waits for its prizes to be shown, so the turn does not end
    // over them.
    if (LastRound() && room && room->IsClawMachineRoom()) {
        co_await WaitOutRewards();
    }
}

Engine::Task ClawMachine::BringNextClaw() {
    const auto round = static_cast<std::size_t>(_roundCounter);
    // The counter must be below the number of claws, as at() throws otherwise.
    CurrentClaw = UpcomingClawList.at(round);
    CurrentClaw->StartTask(CurrentClaw->MoveToStartPosition());
    for (std::size_t i = round + 1; i < UpcomingClawList.size(); ++i) {
        // The waiting claws close up: in round 1 of four claws, claw 2 moves to queue place 0 and
        // claw 3 to place 1.
        UpcomingClawList[i]->StartTask(UpcomingClawList[i]->MoveToSpawnPosition(static_cast<int>(i - round - 1)));
    }
    for (PickupItem* item : CurrentItems) {
        item->OnClawChanged(CurrentClaw);
    }
    co_await Engine::NextFrame();
    // CancelTurn empties the list, which makes this condition true, so a cancelled turn does not
    // hang here.
    co_await Engine::Until([this] {
        return std::ranges::all_of(UpcomingClawList, [](const Claw* claw) { return !claw || claw->SpawnMovementDone; });
    });
    // A click made while the claws were moving is not meant for this one.
    DropButton->Clicked();
}

Engine::Task ClawMachine::WaitOutRewards() const {
    // A finished room cuts the wait for the display short, but the pause after it still runs.
    co_await Engine::While([this] { return CollectedItemDisplay->HasItemsLeft() && !IsRoomFinished(); });
    co_await Engine::Seconds(kPauseAfterRewards);
}

Engine::Task ClawMachine::DespawnClaw() {
    if (CurrentClaw) {
        co_await CurrentClaw->StartTask(CurrentClaw->Despawn());
    }
}

Engine::Task ClawMachine::EndTurn() {
    co_await Engine::NextFrame();
}

void ClawMachine::CancelTurn() {
    // The counter may already equal the number of claws or exceed it; the minimum keeps the erased
    // range inside the list.
    const auto finishedRounds = std::min<std::ptrdiff_t>(_roundCounter, std::ssize(UpcomingClawList));
    UpcomingClawList.erase(UpcomingClawList.begin(), UpcomingClawList.begin() + finishedRounds);
    // The current claw is added because its round may already be counted, in which case the erase
    // has just dropped it from the list. It may also be null, hence the check in the loop.
    UpcomingClawList.push_back(std::exchange(CurrentClaw, nullptr));
    for (const Claw* claw : std::exchange(UpcomingClawList, {})) {
        if (claw) {
            Engine::Destroy(claw->Owner());
        }
    }
    StartTask(EndTurn());
    PropellerClawTimer->Show(false);
    _playerInputAllowed = _playerClawMovementAllowed = false;
    // Either flag ends the wait in CollectItems, and the cancel flag makes later rounds return at
    // once until StartTurn clears it.
    _playerActionFinished = _hasCancelled = true;
}

Engine::Task ClawMachine::ReplaceNextClaw(const ClawSetting* claw) {
    // A second call before the next turn overwrites the first, whereas AddClawNextTurn gathers its
    // claws.
    _replacementClaw = claw->GenerateData();
    co_await Engine::NextFrame();
}

Engine::Task ClawMachine::AddClawNextTurn(const ClawSetting* claw) {
    _clawsToAdd.push_back(claw->GenerateData());
    co_await Engine::NextFrame();
}

void ClawMachine::OnClawReady(const Claw& claw) const {
    // Claws still waiting in the queue may report too; they raise no event.
    if (CurrentClaw.Get() == &claw) {
        ClawReady.Raise();
    }
}

void ClawMachine::OnClawDropedUnInterrupted(const Claw& /*claw*/) const {
    ClawUninterrupted.Raise();
}

void ClawMachine::OnClawItemsDropped(const Claw& /*claw*/) {
    _isFirstItemThisClaw = true;
    CollectedItemDisplay->ResetItems();
    ClawItemsDropped.Raise();
}

void ClawMachine::OnClawActionFinished(const Claw& /*claw*/) {
    // Wakes CollectItems, which ends the round.
    _playerActionFinished = true;
    _playerClawMovementAllowed = false;
    ClawActionFinished.Raise();
}

bool ClawMachine::IsInFight() {
    const RoomSetting* room = Game::GetCurrentRoom();
    // Having no current room counts as not being in a fight.
    return room && room->IsCombat();
}

}  // namespace Gameplay
