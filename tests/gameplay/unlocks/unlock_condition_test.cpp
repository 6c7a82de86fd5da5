/*
 * Reads unlock conditions from content text and checks them against the current run, or against
 * recorded progress when there is no run. The last test builds the unlock list from the skins and
 * fighters in the rules and checks its order and descriptions.
 */
#include <gmock/gmock.h>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/map/map_data.h"
#include "support/run_test.h"

namespace {

using namespace Gameplay;

class Unlocks : public RunTest {
protected:
    static std::shared_ptr<UnlockCondition> Condition(const std::string& yaml) {
        return ReadContent<std::shared_ptr<UnlockCondition>>(yaml);
    }
};

TEST_F(Unlocks, AFloorCountsOnceItIsBehindTheRightFighterOutsideTheDailyChallenge) {
    const auto condition = Condition("!ReachFloorWithFighter {Fighter: badger, FloorNumber: 5}");
    // The floor must have been passed, not just reached: 5 is not enough for a FloorNumber of 5,
    // but 6 is.
    TheRun().MapData->Floor = 5;
    EXPECT_FALSE(condition->Check(&TheRun()));
    TheRun().MapData->Floor = 6;
    EXPECT_TRUE(condition->Check(&TheRun()));
    EXPECT_FALSE(Condition("!ReachFloorWithFighter {Fighter: fox, FloorNumber: 5}")->Check(&TheRun()));
    // Without a run, the condition asks the recorded progress, which holds no fitting run until
    // the next step registers one.
    EXPECT_FALSE(condition->Check(nullptr));

    Progress().RegisterRun(Choices().Fighter, Rules.EndFloor + 1, 0, {});
    EXPECT_TRUE(condition->Check(nullptr));
    // Floor 6 and the registered run would each satisfy the condition, yet a daily challenge makes
    // it fail.
    TheRun().GameMode = EGameMode::DailyChallenge;
    EXPECT_FALSE(condition->Check(&TheRun()));
}

TEST_F(Unlocks, ThresholdsNeedARunAndItsFigure) {
    const PickupItemSetting* oar = Named<PickupItemSetting>("oar");
    // Three oars and one other item, three block and three kills make every figure below equal to
    // 3, so one pair of limits fits all four kinds.
    TheRun().Items = {oar->GenerateData(), Named<PickupItemSetting>("tin_sword")->GenerateData(), oar->GenerateData(),
                      oar->GenerateData()};
    TheRun().Fighter->Block = 3.0;
    TheRun().Statistics.SetStat(EStatisticType::EnemiesKilled, 3.0);
    // Each entry is the beginning of a condition, cut off where the shared CompareValue continues
    // it.
    for (const char* kind : {"DuplicateItemCountCondition {", "DeckItemCountCondition {ItemFilter: {Items: oar}, ",
                             "PlayerValueCondition {Value: !CombatantStat Block, ",
                             "StatisticUnlockCondition {Scope: Turn, Type: EnemiesKilled, "}) {
        const auto atLeast = [kind](int limit) {
            return Condition(fmt::format(
                "!{}CompareValue: {}, DescriptionTerm: {{PlaceHolderString: 'Get {{[Value]}}'}}}}", kind, limit));
        };
        EXPECT_TRUE(atLeast(3)->Check(&TheRun())) << kind;
        EXPECT_FALSE(atLeast(4)->Check(&TheRun())) << kind;
        // A limit of 0 would be met by any figure, so this failure comes from the missing run
        // alone.
        EXPECT_FALSE(atLeast(0)->Check(nullptr)) << kind;
        EXPECT_EQ(atLeast(3)->GetDescription(), "Get 3");
    }
}

TEST_F(Unlocks, RulesComeFromSkinsAndFighters) {
    SkinSetting skin;
    skin.UnlockByFollowingSteamGroup = skin.RequiresCode = skin.IsUnlockedInGame = true;
    const FighterSetting* fighter = Named<FighterSetting>("hedgehog");
    // The unlock list is built from these rules, so they must be narrowed down before
    // InitUnlockList() runs.
    Rules.Skins = {&skin};
    Rules.Fighters = {fighter};
    ItemUnlockSettings rules;
    rules.InitUnlockList();

    std::vector<const PersistentAsset*> locked;
    std::ranges::transform(rules.RuntimeUnlocks, std::back_inserter(locked), &ItemUnlockSetting::Item);
    // The order counts: skins come before fighters, and a fighter's rewards before the fighter.
    // The one skin has two entries.
    EXPECT_THAT(locked, ::testing::ElementsAre(&skin, &skin, fighter->RewardPaw, fighter->RewardItems.at(0), fighter));
    EXPECT_EQ(rules.GetUnlockDescription(&skin), "?");
    EXPECT_EQ(rules.GetUnlockDescription(fighter->RewardPaw),
              fmt::format("Get past floor {} with {}.", Rules.EndFloor, fighter->Name.ToString()));
}

}  // namespace
