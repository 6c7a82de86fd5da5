/*
 * Sets up a room's encounter, tears it down, and answers the questions that the turn code asks
 * about it. `Init` clears the previous room, then builds the new one and those who stand in it;
 * `EnterRoom` and `ExitRoom` raise the events around the stay. The fighter's data is held apart
 * from its figure, so its health can still be read once the figure is gone. Combatants can leave
 * the lists in the middle of an effect, so events for groups run over copies.
 */
#include "gameplay/rooms/dungeon.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_tile_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/npcs/npc.h"
#include "gameplay/pets/pet.h"
#include "gameplay/rooms/dungeon_spawn_positions.h"
#include "gameplay/rooms/room.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "ui/hud/combatants/enemy_intent_display.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/hud/combatants/speech_bubble_display.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/menus/intro_video_player.h"
#include "utils/extension_methods.h"

namespace Gameplay {
namespace {

using enum AbilityTriggerType;
using Platforms::Runtime;

constexpr double kShortestDelay = 0.01;
constexpr double kFarewellSeconds = 0.1;

// Destroys the whole scene object, not just the component. The reference is taken by address so
// that the caller's own member or list entry is cleared too; an empty one is simply left empty.
template <class T>
void DestroyAndForget(Engine::Ref<T>& component) {
    if (component) {
        Engine::Destroy(component->Owner());
    }
    component = nullptr;
}

}  // namespace

FIELDS(Dungeon) {
    FIELD(DamageNumberParent).Required();
    FIELD(HealthBarParent).Required();
    FIELD(HealthBarTemplate).Required();
    FIELD(SpeechBubbleTemplate).Required();
    FIELD(NumberDisplay).Required();
    FIELD(IntentDisplayTemplate).Required();
    FIELD(DungeonCanvas).Required();
    FIELD(CombatantCanvas).Required();
    FIELD(SpawnPositionSetting);
    FIELD(HealthBarOffset);
    FIELD(Shadow).Required();
}

// The room comes before the enemies and the NPC because it spawns them. `_isInitialized` is set
// only when all of them are there, so that `Update` stays idle until then. No pets are made here:
// their list starts empty after `CleanUp`.
void Dungeon::Init(std::shared_ptr<FighterData> fighter, const RoomSetting* room, bool floorChange) {
    CleanUp();
    _fighterData = std::move(fighter);
    _floorChange = floorChange;
    _isFirstTurn = true;
    CurrentRoom = room->CreateRoom(this);
    Fighter = _fighterData->CreateFighter(this);
    NumberDisplay->Init(DamageNumberParent);
    if (room->IsCombat()) {
        const std::vector<const EnemySetting*>& enemies = Game::Instance->Data->MapData->CurrentMapTile()->Enemies;
        Enemies = CurrentRoom->SpawnEnemies(enemies);
        OnEnemySpawned.Raise(enemies);
    }
    NPC = CurrentRoom->SpawnNPC();
    _isInitialized = true;
    ShowDungeonVisuals(true);
}

void Dungeon::CleanUp() {
    // Nothing that was left unfinished may carry on into the next room.
    StopAllTasks();
    Game::Instance->Data->HasKilledEnemyThisFight = false;
    DestroyAndForget(Fighter);
    DestroyAndForget(NPC);
    std::ranges::for_each(Pets, DestroyAndForget<Pet>);
    std::ranges::for_each(Enemies, DestroyAndForget<Enemy>);
    DestroyAndForget(CurrentRoom);
    Pets.clear();
    Enemies.clear();
    RewardItems.clear();
    _playerIsAttacking = false;
    _isInitialized = false;
}

void Dungeon::ShowDungeonVisuals(bool show) {
    Utils::ExtensionMethods::ToggleLayer(*Game::Instance->Camera, Runtime::Configuration->DungeonLayer, show);
    DungeonCanvas->SetEnabled(show);
    CombatantCanvas->SetEnabled(show);
}

void Dungeon::Update() {
    if (_isInitialized) {
        const Engine::Ref<UI::CombatOverviewDisplay> overview = Game::Instance->DungeonOverview;
        ShouldHighlightCombatant = overview && overview->IsShown();
        HighlightedCombatant = ShouldHighlightCombatant ? overview->GetSelectedCombatant() : Engine::Ref<Combatant>();
    }
}

Engine::Task Dungeon::EnterRoom(Engine::Random& rng) {
    if (_floorChange) {
        co_await Combatant::RaiseOn(Fighter, OnFloorChange, rng);
    }
    co_await Combatant::RaiseOn(Fighter, OnRoomEnter, rng);
    if (IsCombat()) {
        co_await Combatant::ExecuteStatusEffectsOnAll(OnCombatStart, rng);
    }
    if (NPC && CurrentRoom->Setting->NPCSpeechBubbleImage) {
        NPC->ShowSpeechBubble(CurrentRoom->Setting->NPCSpeechBubbleImage);
    }
}

Engine::Task Dungeon::ExitRoom(Engine::Random& rng) {
    if (IsCombat()) {
        co_await RaiseOnPlayerSide(OnCombatEnd, rng);
    }
    // `TryCaptiveKey` switches this off once the captive has shown its own reaction, so that no
    // cheerful farewell follows it.
    if (CurrentRoom->PlayExitAnimation && NPC) {
        co_await NPC->PlayAnimation(NPC->Data.Setting->HappyAnimation);
        co_await Engine::Seconds(kFarewellSeconds);
    }
    if (CurrentRoom->Setting->SpawnCaptiveKeys) {
        Runtime::Progress->ProgressData.SelectCaptiveKeyIfNotSet();
    }
    if (CurrentRoom->Setting->IsKeeperFight) {
        co_await EndKeeperFight();
    }
}

// Winning as the keeper gives the duel skin at once. Any other fighter gets the outro first, and
// the keeper is unlocked only when that has finished.
Engine::Task Dungeon::EndKeeperFight() {
    const Platforms::AchievementsConfig& prizes = *Runtime::Configuration->AchievementSetting;
    if (_fighterData->Setting == prizes.Keeper) {
        Runtime::Progress->ProgressData.UnlockItem(prizes.KeeperDuelSkin);
        co_return;
    }
    co_await Game::Instance->VideoPlayer->PlayAndWait(EVideoType::KeeperOutroWin);
    Platforms::AchievementSystem::UnlockAchievement(Platforms::EAchievement::UnlockKeeper);
    Runtime::Progress->ProgressData.UnlockItem(prizes.Keeper);
}

bool Dungeon::IsCombat() const {
    return CurrentRoom && CurrentRoom->Setting->IsCombat();
}

bool Dungeon::IsFighterDown() const {
    return _fighterData->Health <= 0.0 || _fighterData->HasDied;
}

// An empty enemy list is normal outside combat, hence the first test.
bool Dungeon::IsFightOver() const {
    return IsCombat() && (Enemies.empty() || IsFighterDown());
}

bool Dungeon::HasFinishedRoom() const {
    if (IsCombat()) {
        return IsFightOver();
    }
    if (CurrentRoom && CurrentRoom->Setting->IsClawMachineRoom()) {
        return _fighterData->Health < 1.0 || _fighterData->HasDied || Game::Instance->ClawMachine->IsTurnOver();
    }
    return true;
}

// `Enemies` has the nearest last, so it is copied in reverse. Being a copy, the result can be
// walked while enemies die and leave the original.
CombatantList Dungeon::EnemiesFromFront() const {
    return {Enemies.rbegin(), Enemies.rend()};
}

CombatantList Dungeon::PetList() const {
    return {Pets.begin(), Pets.end()};
}

void Dungeon::ResetLastAttack() {
    for (const Engine::Ref<Enemy>& enemy : Enemies) {
        enemy->ResetLastAttack();
    }
    for (const Engine::Ref<Pet>& pet : Pets) {
        pet->ResetLastAttack();
    }
    if (Fighter) {
        Fighter->ResetLastAttack();
    }
}

void Dungeon::UpdateIntents() {
    for (const Engine::Ref<Enemy>& enemy : Enemies) {
        if (!enemy->IsDead()) {
            enemy->UpdateIntent();
        }
    }
}

// With a delay of 0.6 and 0.4 seconds gone, 0.2 are left. With 0.9 gone the difference would be
// negative, so 0.01 is returned.
double Dungeon::RemainingDelay(double delay, double start) {
    return std::max(kShortestDelay, delay - (Engine::Time::Now() - start));
}

// The tests need the list as it was, so the enemy is erased last. With A, B and C, where C is
// nearest, `HasDefeatedLastEnemy` is set only if A is the first to die. Had C gone first,
// `HasKilledEnemyThisFight` would already be true by the time A dies. A lone enemy fails the size
// test.
void Dungeon::OnEnemyDied(const Engine::Ref<Enemy>& enemy) {
    GameData& run = *Game::Instance->Data;
    if (enemy->IsDead() && !run.HasKilledEnemyThisFight && Enemies.size() > 1 && Enemies.front() == enemy) {
        run.HasDefeatedLastEnemy = true;
    }
    run.HasKilledEnemyThisFight = true;
    std::erase(Enemies, enemy);
}

void Dungeon::OnPetDied(const Engine::Ref<Pet>& pet) {
    std::erase(Pets, pet);
    CurrentRoom->PetCountChanged();
}

// Takes the list by value: the copy lives as long as the task, so effects may add or remove
// combatants without disturbing the loop. Those added meanwhile are not reached.
Engine::Task Dungeon::RaiseOnEach(CombatantList combatants, AbilityTriggerType trigger, Engine::Random& rng,
                                  Engine::Ref<Combatant> attacker) {
    for (const Engine::Ref<Combatant>& combatant : combatants) {
        co_await Combatant::RaiseOn(combatant, trigger, rng, attacker);
    }
}

Engine::Task Dungeon::RaiseOnPlayerSide(AbilityTriggerType trigger, Engine::Random& rng) {
    co_await Combatant::RaiseOn(Fighter, trigger, rng);
    // The pet list is built only after the fighter's effects have finished, so it already reflects
    // any pets that those added or removed.
    co_await RaiseOnEach(PetList(), trigger, rng);
}

}  // namespace Gameplay
