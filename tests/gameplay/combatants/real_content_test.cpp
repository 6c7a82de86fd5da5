/*
 * Plays the configured enemies and items through real fights to find content that logs errors or
 * never finishes. SetUpFight stages the enemies, resets the machine, hands the hero four swords
 * and enters the room, in that order. The tests then run turns and check that no error was logged,
 * with time scaled up to keep the long loops short.
 */
#include "engine/core/time.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/room.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "support/fight_test.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

/// Runs the game's own content through the rules. Whatever logs an error, or never ends, fails.
class RealContentTest : public FightTest {
protected:
    void SetUpFight(const std::vector<const EnemySetting*>& enemies) {
        Stage(Encounter().CurrentRoom->Setting, enemies);
        ResetMachine();
        Use(Hero(), "AddItem: {Item: tin_sword, ItemAmount: 4}");
        Play(Encounter().EnterRoom(_random));
    }

    static void Restore() { Hero().Data->Health = Hero().Data->MaxHealth; }
};

TEST_F(RealContentTest, EveryEnemyPlaysItsWholeScriptAndCanBeKilled) {
    Engine::Time::SetScale(4.0f);
    for (const EnemySetting* kind : Runtime::Configuration->Enemies) {
        SCOPED_TRACE(kind->AssetName());
        SetUpFight({kind});
        for (std::size_t turn = 0; turn < kind->Attacks.size() && !Encounter().IsFightOver(); ++turn) {
            // Refilling health before the attack keeps damage from adding up over a long script
            // and ending the fight early.
            Restore();
            Play(Encounter().EnemyAttack());
        }
        // The cap of 500 blows turns an enemy that cannot be killed into a failed expectation
        // instead of an endless loop.
        for (int blow = 0; blow < 500 && !Encounter().IsFightOver(); ++blow) {
            Restore();
            Use(Hero(), "Damage: {DamageAmount: 100, DontTriggerOnAttackEffects: true}");
        }
        EXPECT_TRUE(Encounter().Enemies.empty());
        EXPECT_EQ(TakeErrors(), Lines{});
    }
}

TEST_F(RealContentTest, EveryItemCanBeUsedAndEveryPerkLivesThroughARound) {
    Engine::Time::SetScale(8.0f);
    const auto* crab = Engine::Content().Find<EnemySetting>("crab");
    const auto* sword = Engine::Content().Find<PickupItemSetting>("tin_sword");
    for (const PickupItemSetting* kind : Runtime::Configuration->Items) {
        SCOPED_TRACE(kind->AssetName());
        SetUpFight({crab, crab});
        if (kind->IsPerk()) {
            Run().Perks.push_back(kind->GenerateData());
            Game::UpdatePerks();
            // SetUpFight entered the room before the perk existed; entering again lets the perk
            // take part in the room's start.
            Play(Encounter().EnterRoom(_random));
        }
        Play(Encounter().PlayerTurnStart());
        // A perk is not used itself, so the sword is played while the perk is active.
        Play(Hero().Use((kind->IsPerk() ? sword : kind)->GenerateData(), _random));
        Play(Encounter().PlayerTurnEnd());
        Play(Encounter().EnemyAttack());
        EXPECT_EQ(TakeErrors(), Lines{});
    }
}

}  // namespace
}  // namespace Gameplay
