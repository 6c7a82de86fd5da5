/*
 * Runs the enemies' turn in three rounds, from the nearest enemy to the farthest: they start their
 * turns, then fight, then go through their turn-end effects. Each round takes a fresh list and
 * tests every enemy before it acts, because one can fall during a wait or an effect. Block,
 * intents and perks are brought up to date last, before the end of the attack is announced.
 */
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/pets/pet.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

using enum AbilityTriggerType;

Engine::Wait CombatDelay() {
    return Engine::Seconds(Platforms::Runtime::Configuration->CombatDelay);
}

bool CanAct(const Engine::Ref<Combatant>& enemy) {
    return enemy && enemy->IsFighting();
}

}  // namespace

Engine::Task Dungeon::EnemyAttack() {
    Engine::Random rng = Engine::Random::Unseeded();
    co_await StartEnemyTurns(rng);
    co_await CombatDelay();
    co_await LetEnemiesFight(rng);
    co_await CombatDelay();
    for (const Engine::Ref<Combatant>& enemy : EnemiesFromFront()) {
        if (CanAct(enemy)) {
            co_await enemy->ExecuteStatusEffects(OnTurnEnd, rng);
        }
    }
    ExpireBlock();
    UpdateIntents();
    Game::UpdatePerks();
    OnEnemyAttackDone.Raise();
}

Engine::Task Dungeon::StartEnemyTurns(Engine::Random& rng) {
    for (const Engine::Ref<Combatant>& enemy : EnemiesFromFront()) {
        if (!CanAct(enemy)) {
            continue;
        }
        enemy.As<Enemy>()->UpdateIntent();
        // Old block goes before the turn-start effects run, so that block given by those effects
        // is not wiped along with it.
        if (!enemy->Data->HasStatusEffect(ESpecialStatusEffect::BlockNotReset)) {
            enemy->Data->Block = 0.0;
        }
        co_await enemy->ExecuteStatusEffects(OnTurnStart, rng);
        co_await Combatant::RaiseOn(enemy, AfterTurnStart, rng);
    }
}

Engine::Task Dungeon::LetEnemiesFight(Engine::Random& rng) {
    for (const Engine::Ref<Combatant>& enemy : EnemiesFromFront()) {
        if (CanAct(enemy)) {
            co_await CombatDelay();
        }
        if (CanAct(enemy)) {
            co_await enemy.As<Enemy>()->Fight(rng);
            if (Enemies.empty() || IsFighterDown()) {
                co_return;
            }
        }
    }
}

// Called once the enemies have struck, so the block has held through their attacks. With 10 block
// and a `RetainedBlock` of 0.25 the fighter keeps 2.5, or all 10 with the perk; pets lose theirs
// either way.
void Dungeon::ExpireBlock() {
    if (!Game::HasSpecialPerk(ESpecialPerkEffect::BlockNotReset)) {
        _fighterData->Block *= _fighterData->RetainedBlock;
    }
    for (const Engine::Ref<Pet>& pet : Pets) {
        pet->Data->Block = 0.0;
    }
}

}  // namespace Gameplay
