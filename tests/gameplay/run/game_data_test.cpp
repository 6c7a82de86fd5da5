/*
 * Checks the data of a run apart from any scene: what a fresh run is put together from, how perks
 * stack, how tags are ranked, how debt levels combine and how statistics move between scopes. Most
 * tests change the rules, the choices or the run through the shared fixture and then read the run
 * back. The statistics test needs no run and works on a bare object.
 */
#include <gmock/gmock.h>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/machines/claws/claw_data.h"
#include "gameplay/settings/start_configuration.h"
#include "support/run_test.h"

namespace {

using namespace Gameplay;
using ::testing::ElementsAre;
using RunState = RunTest;

TEST_F(RunState, AFreshRunGathersDeckFighterDebtAndPaws) {
    const auto own = ReadContent<StartConfiguration>(
        "{Claws: [normal, normal, magnet], ClawSlots: 2, Items: 9 anchor, CharacterSpecificItems: oar+, Currency: "
        "{Currency: coins, Amount: 7}}");
    // The chosen deck takes the place of the fighter's own Items, so the nine anchors never
    // appear, while the character's oar+ stays. The anchor listed here has a spawn chance of 0 and
    // the filter entry adds nothing, which leaves the two swords.
    const auto chosen = ReadContent<StartConfiguration>(
        "{Items: [2 tin_sword, {Item: anchor, SpawnChancePercentage: 0}, {Filters: {TargetType: None}}]}");
    const auto debt = ReadContent<DifficultyModifierSetting>(
        "{Description: No Text, Type: AddItemsToStarterDeck, StarterItems: scrap}");
    // This is a copy, so the changes below do not reach the setting that other code shares.
    FighterSetting fighter = *Choices().Fighter;
    fighter.StartConfiguration = &own;
    fighter.StartTags = {EItemTag::Frost};
    const PickupItemSetting* paw = AddKind("paw", "Type: LuckyPaw, Tags: Frost");
    Rules.DifficultyLevels = {&debt};
    Choices().Fighter = &fighter;
    Choices().Deck = &chosen;
    // Level 5 lies past the single entry in DifficultyLevels, and that entry still applies: its
    // scrap ends up last in the deck.
    Choices().DifficultyLevel = 5;
    Choices().LuckyPaws = {paw, paw};
    Choices().ExtraPerks = {
        AddKind("hook", "SpecialPerkEffects: {SpecialEffect: ReplaceClaw, ClawReplacement: harpoon}")};
    StartFreshRun();

    std::vector<std::string> deck;
    for (const auto& item : TheRun().Items) {
        deck.push_back(item->Setting->AssetName() + (item->HasBeenUpgraded ? "+" : ""));
        EXPECT_TRUE(item->IsStartingItem);
    }
    EXPECT_THAT(deck, ElementsAre("tin_sword", "tin_sword", "oar+", "scrap"));
    // Two slots keep the first two of the three claws, so the magnet is dropped. The hook perk
    // then turns one of them, the first, into a harpoon.
    ASSERT_EQ(TheRun().Claws.size(), 2U);
    EXPECT_EQ(TheRun().Claws[0]->Type, EClawType::Harpoon);
    EXPECT_EQ(TheRun().Claws[1]->Type, EClawType::Normal);
    EXPECT_EQ(TheRun().Perks.size(), 4U);
    // One Frost comes from the fighter's start tags and one from each of the two paws.
    EXPECT_EQ(TheRun().ItemTags.At(EItemTag::Frost), 3);
    EXPECT_EQ(TheGame().GetCurrency(Rules.MainCurrency), 7.0);
    EXPECT_TRUE(TheRun().IsFirstRunWithThisCharacter);
}

TEST_F(RunState, PerksStackUpToTheirLimit) {
    const PickupItemSetting* stacking = AddKind("stacking", "Type: Perk, StackLimit: 2");
    const PickupItemSetting* single = AddKind("single", "Type: Perk");
    TheRun().Perks.clear();
    // Each kind is added three times but keeps a single entry in Perks. Its PerkCount stops at the
    // limit of 2, or at 1 where no StackLimit is given.
    for (int copy = 0; copy < 3; ++copy) {
        TheRun().AddNewPerk(stacking->GenerateData());
        TheRun().AddNewPerk(single->GenerateData());
    }
    EXPECT_EQ(TheRun().Perks.size(), 2U);
    EXPECT_EQ(TheRun().FindPerk(stacking)->PerkCount, 2);
    EXPECT_EQ(TheRun().FindPerk(single)->PerkCount, 1);
}

TEST_F(RunState, FavouriteTagsLeaveOutMaterialsAndPreferTheNewerOfEquals) {
    using enum EItemTag;
    // Metal has the highest count but is a material, so it is left out. Poison beats Block at 3
    // each because it comes later in the list, and Fluff takes the fourth place from Dodge at 0
    // each for the same reason.
    TheRun().ItemTags = {{Block, 3}, {Poison, 3}, {Dodge, 0}, {Coins, 1}, {Metal, 9}, {Fluff, 0}};
    EXPECT_THAT(TheRun().GetTopTags(), ElementsAre(Poison, Block, Coins, Fluff));
    // Fluff is listed with a count of 0, which does not count as having the tag.
    EXPECT_FALSE(TheRun().HasAnyTags({Fluff, Pets}));
    TheGame().RegisterChosenItem(AddKind("shield", "Tags: Block"));
    EXPECT_THAT(TheRun().GetTopTags(), ElementsAre(Block, Poison, Coins, Fluff));
}

TEST_F(RunState, DebtLevelsAddUp) {
    const auto level = [](const char* fields) {
        return ReadContent<DifficultyModifierSetting>(fmt::format("{{Description: No Text, {}}}", fields));
    };
    const auto healing = level("Type: BossHealingReduction, HealingReduction: 0.6");
    // The HealingReduction of 9 belongs to another type of level and must have no effect here.
    const auto cooldown = level("Type: ItemCooldown, Cooldown: 1, HealingReduction: 9");
    Rules.DifficultyLevels = {&healing, &cooldown, &cooldown, &healing};
    // A debt of n applies the levels from 0 to n, so -1 applies none and 99 applies all four. The
    // two healing levels would take 1.0 down to -0.2, and the result stops at 0.
    for (const auto& [debt, bossHealing, turns] :
         {std::tuple{-1, 1.0f, 0}, {0, 0.4f, 0}, {2, 0.4f, 2}, {99, 0.0f, 2}}) {
        TheRun().Difficulty.Init(debt);
        EXPECT_FLOAT_EQ(TheRun().Difficulty.BossHealing, bossHealing);
        EXPECT_EQ(AddKind("plain", "")->GetCooldown(), turns);
    }
}

TEST(RunStatistics, RollUpAsSumsOrRecords) {
    using enum EStatisticScope;
    StatisticData statistics;
    const auto byScope = [&statistics](EStatisticType type) {
        return std::vector{statistics.GetStat(type, Turn), statistics.GetStat(type, Fight),
                           statistics.GetStat(type, Floor), statistics.GetStat(type, EStatisticScope::Run)};
    };
    // Ending a scope passes its value on to the next wider one. The 5 is carried up to Run, the 3
    // stops at Floor, and the 2 and 4 meet in Fight, where kills add up to 6 and the highest block
    // stays 4.
    for (const auto& [value, ended] : {std::pair{5.0, EStatisticScope::Run}, {3.0, Fight}, {2.0, Turn}, {4.0, Turn}}) {
        statistics.SetStat(EStatisticType::EnemiesKilled, value);
        statistics.SetStat(EStatisticType::HighestBlock, value);
        statistics.EndScope(ended);
    }
    EXPECT_THAT(byScope(EStatisticType::EnemiesKilled), ElementsAre(0, 6, 3, 5));
    EXPECT_THAT(byScope(EStatisticType::HighestBlock), ElementsAre(0, 4, 3, 5));
}

}  // namespace
