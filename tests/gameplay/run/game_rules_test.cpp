/*
 * Checks the rules that the game works out from the state of a run: perk modifiers, health limits,
 * prices, enemy scaling, offers, room contents, game speed and the floor label. Each test sets the
 * few rule or run values that matter, calls one of the game's calculations and compares exact
 * results. Several expected numbers pin down a rounding or a limit, so a change in the formula
 * shows up here even when the rough size stays right.
 */
#include <set>

#include <gmock/gmock.h>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/room_setting.h"
#include "support/run_test.h"
#include "utils/array_utils.h"

namespace {

using namespace Gameplay;
using ::testing::UnorderedElementsAre;
using RunRules = RunTest;

// Order and duplicates are kept, so two equal results mean the same offer in the same order.
std::vector<std::string> IdsOf(const ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        ids.push_back(item->Setting->PersistentId);
    }
    return ids;
}

TEST_F(RunRules, ModifiersCountEveryCopyOfAPerk) {
    TheRun().Perks.clear();
    GivePerk(
        "StartValues: {Luck: 2.9}, SpecialPerkEffects: [{SpecialEffect: IncreaseLuckyChance, LuckyChanceIncrease: "
        "Luck}, {SpecialEffect: IncreaseCritChance, CritChanceIncrease: Luck}]",
        3);
    GivePerk(
        "SpecialPerkEffects: [{SpecialEffect: ReduceHealing, HealingReduction: 30}, {SpecialEffect: ReduceHealing, "
        "HealingReduction: 50}]");
    // The second round shows that UpdatePerks works the modifiers out afresh and does not add to
    // the last result.
    for (int round = 0; round < 2; ++round) {
        Game::UpdatePerks();
        EXPECT_EQ(TheRun().LuckyChance, 16);
        // Three copies of 2.9 add 8.7, and the critical chance keeps the fraction, whereas the
        // lucky chance above comes out whole.
        EXPECT_DOUBLE_EQ(TheRun().CriticalChance, 18.7);
        // Only the stronger reduction of 50 counts. Adding both would leave 0.2, and multiplying
        // them 0.35.
        EXPECT_EQ(TheRun().HealingMultiplier, 0.5);
        EXPECT_EQ(TheRun().BlockMultiplier, 1.0);
        EXPECT_FALSE(TheRun().ClawTimerActive);
    }
    EXPECT_EQ(Game::GetSpecialPerkCount(ESpecialPerkEffect::ReduceHealing), 1);
    // None selects every effect, counted once per copy: three copies with two effects each and one
    // perk with two make 8. The count above is by perk, so two ReduceHealing effects on one perk
    // give 1.
    EXPECT_EQ(Game::GetAllSpecialPerks(ESpecialPerkEffect::None).size(), 8U);
}

TEST_F(RunRules, MoreMaximumHealthKeepsWhatIsMissingAndLessKeepsTheShare) {
    FighterData& fighter = *TheRun().Fighter;
    // The fighter starts at 40 of 50. With a maximum of 60 the missing 10 stay missing, which
    // gives 50; with a maximum of 40 the share of 80 percent is kept, which gives 32.
    for (const auto& [maximum, health] : {std::pair{60, 50.0}, {40, 32.0}}) {
        TheRun().Perks.clear();
        // The perk adds to the fighter's base health, so the amount is the difference from it and
        // may be negative.
        GivePerk(fmt::format("SpecialPerkEffects: {{SpecialEffect: IncreaseMaxHp, MaxHpIncrease: {}}}",
                             maximum - fighter.Setting->BaseHealth));
        fighter.Health = 40.0;
        fighter.MaxHealth = 50.0;
        Game::UpdatePerks();
        EXPECT_EQ(fighter.MaxHealth, maximum);
        EXPECT_DOUBLE_EQ(fighter.Health, health);
    }
}

TEST_F(RunRules, PricesRoundEachInTheirOwnWay) {
    Rules.ScalingMultiplier = 0.0f;
    Rules.UpgradeCost = Rules.SlotMachineCost = 15.0f;
    TheRun().PriceReduction = 50.0;
    // Half of 5 is 2.5 and becomes 2, while half of 7 is 3.5 and becomes 4: reroll costs round a
    // half to the even number. The upgrade cost of 7.5 is rounded down to 7.
    EXPECT_EQ(TheGame().CalculateRerollCost(5.0), 2.0);
    EXPECT_EQ(TheGame().CalculateRerollCost(7.0), 4.0);
    EXPECT_EQ(TheGame().CalculateUpgradeCost(), 7.0);
    // A reduction above 100 percent never makes a price negative. Upgrades may become free, but
    // the slot machine and rerolls still cost at least 1.
    TheRun().PriceReduction = 150.0;
    EXPECT_EQ(TheGame().CalculateUpgradeCost(), 0.0);
    EXPECT_EQ(TheGame().CalculateSlotMachineCost(), 1.0);
    EXPECT_EQ(TheGame().CalculateRerollCost(5.0), 1.0);
}

TEST_F(RunRules, EnemiesGrowOnlyBelowTheirOwnLevel) {
    Rules.ScalingMultiplier = 0.25f;
    TheRun().Difficulty.BossHealthIncrease = 0.1f;
    EnemySetting enemy;
    enemy.BaseLevel = 5;
    // A higher floor number is deeper. Floor 3 has not reached the enemy's level of 5, so its
    // health does not grow; floor 7 is past it.
    TheRun().MapData->Floor = 3;
    EXPECT_FLOAT_EQ(TheGame().CalculateEnemyHealthScaleMultiplier(enemy), 0.9f);
    enemy.Difficulty = EEnemyDifficulty::EasyBoss;
    TheRun().MapData->Floor = 7;
    EXPECT_FLOAT_EQ(TheGame().CalculateEnemyHealthScaleMultiplier(enemy), 2.25f);
    EXPECT_FLOAT_EQ(TheGame().CalculateEnemyAttackScaleMultiplier(enemy), 1.8f);
}

TEST_F(RunRules, OffersRepeatForARoomAndAvoidRepeatsWithinThemselves) {
    std::set<std::vector<std::string>> offers;
    for (int seed = 0; seed < 20; ++seed) {
        TheRun().CurrentRoomSeed = seed;
        const ItemList first = TheGame().GetRandomItemRewards(3);
        // The offer depends on the room's seed and not on how often it is asked for, so a second
        // call must not draw different items.
        EXPECT_EQ(IdsOf(first), IdsOf(TheGame().GetRandomItemRewards(3)));
        offers.insert(IdsOf(first));
        // The items passed in are kept out of the new offer, so three and three make six different
        // ones.
        const auto both = IdsOf(Utils::ArrayUtils::Combine(first, TheGame().GetRandomItemRewards(3, first)));
        EXPECT_EQ(std::set(both.begin(), both.end()).size(), 6U);
    }
    EXPECT_EQ(offers.size(), 20U);
}

TEST_F(RunRules, OffersHoldOnlyWhatThePlayerCouldTake) {
    Rules.Items.clear();
    AddKind("common", "Rarity: Normal");
    // Each kind is ruled out in its own way: the common one by the rarity asked for, this one by
    // its lock and the next by DontDrop.
    AddKind("locked", "Rarity: Epic")->SetIsLocked(true);
    AddKind("hidden", "Rarity: Epic, DontDrop: true");
    GivePerk("Rarity: Normal");
    // This stack is full at 2 of 2, and the perk above has no StackLimit and is already held, so
    // neither can be taken again.
    GivePerk("Rarity: Normal, StackLimit: 2", 2);
    EXPECT_THAT(TheGame().GetRandomItemRewards(3, {}, nullptr, false, EItemRarity::Rare), ::testing::IsEmpty());
    EXPECT_EQ(TheGame().GetRandomItemReward(EItemRarity::Rare), nullptr);
    EXPECT_THAT(TheGame().GetRandomPerkRewards(3), ::testing::IsEmpty());

    const std::string open = GivePerk("Rarity: Normal, StackLimit: 2", 1)->Setting->PersistentId;
    AddKind("new", "Type: Perk, Rarity: Epic");
    EXPECT_THAT(IdsOf(TheGame().GetRandomPerkRewards(2)), UnorderedElementsAre(open, "new"));
}

TEST_F(RunRules, AHealingRoomLosesPotionsToDebtAndHoldsTheMissingDoorParts) {
    RoomSetting room;
    room.RoomType = EMapTileType::Healing;
    room.SpawnSecretDoorItems = true;
    room.ClawMachineItems = ReadContent<std::vector<StartItem>>("[3 healing_potion, 2 fluff]");
    // Half of the three potions is 1.5, and only one is removed, so two remain. The fluff is not
    // touched.
    TheRun().Difficulty.KeeperHealRemoval = 50.0f;
    // The crank is already held as a perk, so only the wheel and the fuse are added.
    TheRun().AddNewPerk(Named<PickupItemSetting>("door_crank")->GenerateData());
    EXPECT_THAT(IdsOf(TheGame().GetClawMachineStartItems(room, Engine::Random::Shared())),
                UnorderedElementsAre("door_wheel", "door_fuse", "healing_potion", "healing_potion", "fluff", "fluff"));
}

TEST_F(RunRules, GameSpeedMakesUpForALowFrameRateButNotForAnImpossibleOne) {
    Platforms::SettingsData& settings = Settings();
    settings.Speed = Platforms::GameSpeed::Ultra;
    // At 30 frames the speed of 2.2 is doubled to 4.4. A frame rate of 0 cannot be scaled from and
    // leaves the speed as it is.
    for (const auto& [frameRate, speed] : {std::pair{60, 2.2f}, {30, 4.4f}, {0, 2.2f}}) {
        settings.FpsSetting = frameRate;
        EXPECT_FLOAT_EQ(Game::CalculateGameSpeed(), speed);
    }
}

TEST_F(RunRules, TheFloorLabelShowsEndlessPlayAndDebt) {
    Rules.EndFloor = 6;
    EXPECT_EQ(TheGame().DescribeFloor(), "Floor 1/6");
    // Floor 7 is past the last floor of 6, so the label shows no end.
    TheRun().MapData->Floor = 7;
    TheRun().DifficultyLevel = 2;
    EXPECT_EQ(TheGame().DescribeFloor(), "Floor 7/∞ - Debt 2");
}

}  // namespace
