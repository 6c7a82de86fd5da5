/*
 * Covers what is particular to enemies: the order of their attacks, the intents shown above them,
 * spawn weights, shiny variants, animations and the checks on their content. Fights are staged
 * from YAML snippets and either played to the end or started as tasks, so that a test can look in
 * halfway. The shiny test also works on the saved progress, whose encounter counts steer what is
 * generated. The last test needs no fight and hands faulty records straight to the loader and the
 * validator.
 */
#include "engine/assets/validate.h"
#include "gameplay/combatants/character_animator.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "support/fight_test.h"
#include "ui/hud/combatants/enemy_intent_display.h"

namespace Gameplay {
namespace {

using EnemyTest = FightTest;
using Platforms::Runtime;

TEST_F(EnemyTest, TheScriptLoopsOrRunsOut) {
    // The positions are the index of the next attack after each of four turns. A loop point past
    // the end leaves the enemy on its last attack, and a script that runs once goes to -1 and
    // stays there when asked to fight again.
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"LoopPoint: 0", {1, 2, 0, 1}},
        {"LoopPoint: 1", {1, 2, 1, 2}},
        {"LoopPoint: 5", {1, 2, 2, 2}},
        {"OnlyExecuteOnce: true", {1, 2, -1, -1}},
    };
    for (const auto& [rule, positions] : cases) {
        Stage({"Attacks: [{}, {}, {}], " + rule});
        for (const int position : positions) {
            Play(Foe().Fight(_random));
            EXPECT_EQ(Foe().EnemyData()->CurrentAttack, position) << rule;
        }
    }
}

TEST_F(EnemyTest, IntentsAnnounceWhatIsThenDealt) {
    // The hidden ability shows no intent, and neither does the one that repeats without a count.
    // The repeated hit shows two.
    Stage({R"(Attacks: {EnemyAbilities: [
        {HideIntent: true, Ability: {ChangeBaseValue: {BaseValue: None, ChangeAmount: 1}}},
        {Repeat: true, RepetitionCount: 2, Ability: {Damage: 10}},
        {Repeat: true, Ability: {Damage: 50}},
        {ApplyScaling: false, Ability: {Damage: 10, Block: 1}},
        {Ability: {Block: 1}}]})"});
    Foe().Data->Strength = 1;
    Lines values;
    for (const EnemyIntent& intent : Foe().EnemyData()->GetAllIntents()) {
        values.push_back(intent.Value);
    }
    // On the first floor, enemies deal four fifths.
    EXPECT_EQ(values, (Lines{"9", "9", "11", ""}));
    EXPECT_EQ(Foe().EnemyData()->GetAllIntents().back().Icon, Runtime::Configuration->BlockIntentSprite);

    Game::Instance->StartTask(Foe().Fight(_random));
    // The hits of 9, 9 and 11 take the hero from 100 to 91, 82 and 71. An icon is still up when
    // its own blow lands, so all 4 are there at the first hit.
    for (const auto& [health, iconsLeft] : {std::pair{91, 4U}, {82, 3U}, {71, 2U}}) {
        ASSERT_TRUE(RunUntil([health] { return Hero().Data->Health == health; }));
        EXPECT_EQ(Foe().IntentDisplay->Icons().size(), iconsLeft);
    }
    EXPECT_TRUE(RunUntil([this] { return Foe().IntentDisplay->Icons().empty(); }));
}

TEST_F(EnemyTest, AnEnemyThatFallsToItsOwnBlowStopsStriking) {
    Stage(
        {"Attacks: [{EnemyAbilities: {ApplyScaling: false, Repeat: true, RepetitionCount: 3, Ability: {Damage: 5}}}, "
         "{}]"});
    // The first blow of 5 is reflected and is exactly enough to kill the enemy. The effect
    // reflects a single hit, so a second blow would have cost the hero health. The script still
    // moves on to the next attack.
    Foe().Data->Health = 5;
    Afflict(Hero(), Effect("SpecialEffect: ReflectAttack"), 1);
    Play(Foe().Fight(_random));
    EXPECT_EQ(Hero().Data->Health, 100);
    EXPECT_EQ(Foe().EnemyData()->CurrentAttack, 1);
}

TEST_F(EnemyTest, SpawnWeightsFavourRoomMatesAndNewFaces) {
    const auto* kind = Engine::Content().Find<EnemySetting>("crab");
    const std::string id = kind->PersistentId;
    // The plain weight is 1. Two entries in the last list cut it to a quarter, while one entry in
    // each of the last two lists doubles it.
    EXPECT_EQ(kind->CalculateSpawnProbability(false, {}, {}, {}, {}), 1);
    EXPECT_EQ(kind->CalculateSpawnProbability(false, {}, {}, {kind}, {kind}), 2);
    EXPECT_EQ(kind->CalculateSpawnProbability(false, {}, {}, {}, {kind, kind}), 0.25);
    // With the flag set the weight starts at 100. An id found twice in the first list lowers it to
    // 5, and one in the second list rules the enemy out.
    EXPECT_EQ(kind->CalculateSpawnProbability(true, {}, {}, {}, {}), 100);
    EXPECT_EQ(kind->CalculateSpawnProbability(true, {id, id}, {}, {}, {}), 5);
    EXPECT_EQ(kind->CalculateSpawnProbability(true, {}, {id}, {}, {}), 0);
}

TEST_F(EnemyTest, AShinyOneIsCertainAfterTwentyKillsUntilItIsBeaten) {
    Stage({"PersistentId: rare, HasShinySkin: true"});
    const EnemySetting* kind = Foe().EnemyData()->Setting;
    // Generates 400 enemies and counts the shiny ones, enough to tell never, always and now and
    // then apart.
    const auto countShinies = [&] {
        int shinies = 0;
        for (int i = 0; i < 400; ++i) {
            shinies += kind->GenerateData(_random)->IsShiny ? 1 : 0;
        }
        return shinies;
    };
    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    EXPECT_EQ(countShinies(), 0);
    for (int i = 0; i < 20; ++i) {
        progress.IncreaseEncounterCount(kind);
    }
    EXPECT_EQ(countShinies(), 400);

    // Forced to be shiny so that this kill counts as beating a shiny one. It also raises the
    // encounters from 20 to 21.
    Foe().EnemyData()->IsShiny = true;
    Use(Hero(), "Damage: 100");
    RunSeconds(3);
    EXPECT_EQ(progress.GetEncounters(kind), 21);
    // Shininess is back to chance, at about one in twenty. The wide margin, 5 to 35 of 400, allows
    // for random spread.
    EXPECT_NEAR(countShinies(), 20, 15);
}

TEST_F(EnemyTest, AFlinchInterruptsALungeAndBothEndWithIt) {
    const EnemySetting& kind = *Foe().EnemyData()->Setting;
    const Engine::TaskHandle lunge = Game::Instance->StartTask(Foe().PlayAnimation(EAnimation::Attack));
    // Stops at four fifths of the lunge, so that the flinch cuts into an attack that is still
    // playing.
    RunSeconds(kind.GetAnimation(EAnimation::Attack).Duration() * 0.8);
    const float flinch = Foe().PlayGetHitEffect();
    RunSeconds(flinch * 0.8);
    EXPECT_EQ(Foe().Animator()->CurrentAnimation(), kind.GetAnimation(EAnimation::GetHit));
    EXPECT_TRUE(lunge.IsRunning());
    // Together with the 0.8 before, this passes the end of the flinch. Only then is the enemy idle
    // again and the task of the lunge finished.
    RunSeconds(flinch * 0.4);
    EXPECT_EQ(Foe().Animator()->CurrentAnimation(), kind.GetAnimation(EAnimation::Idle));
    EXPECT_FALSE(lunge.IsRunning());
}

using CombatContentTest = EngineTest;

TEST_F(CombatContentTest, RefusesCombatantsThatCouldNotFight) {
    // The brace is left open so that each case can add its own fields and close it. Name and
    // picture are given, which leaves the fault under test as the one thing to report.
    const std::string enemy = "!EnemySetting {Name: Enemies/crab/Name, DefaultSprite: enemies/crab, ";
    const std::string pet = "!PetSetting {Name: Pets/duck/Name, DefaultSkin: duck, ";
    const std::vector<std::pair<std::string, std::string>> faults{
        {enemy + "}", "BaseHealth"},
        {enemy + "BaseHealth: 5, LoopPoint: -1}", "LoopPoint"},
        {enemy + "BaseHealth: 5, Attacks: {EnemyAbilities: {Ability: {ApplyStatusEffect: {AddAmount: 1}}}}}",
         "StatusEffect"},
        {pet + "}", "BaseHealth"},
        {pet + "BaseHealth: Misspelt}", "BaseHealth"},
    };
    for (const auto& [yaml, field] : faults) {
        // Reading and validating report into the same list, so a misspelt value must not be
        // reported once by each.
        std::vector<Engine::ContentError> errors;
        Engine::Loader loader(Engine::Content(), errors);
        const Engine::ContentNode node = Engine::ContentNode::Parse(yaml, "(test)", errors);
        const auto record = loader.ReadRecord(node, Engine::Asset::StaticType());
        Engine::ValidateRecord(*record, Engine::Validation(Engine::Content(), errors, "faulty", node));
        // Has to stop the test on failure, because the next line reads the first error.
        ASSERT_EQ(errors.size(), 1U) << yaml;
        EXPECT_NE(errors[0].Field.find(field), std::string::npos) << errors[0].ToString();
    }
}

}  // namespace
}  // namespace Gameplay
