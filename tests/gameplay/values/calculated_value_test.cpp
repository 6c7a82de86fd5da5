/*
 * Reads small expression trees from content text and evaluates them for a combatant. The tests
 * cover plain arithmetic, values that depend on who is asking, and counts over the items of the
 * run.
 */
#include <cmath>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/item_material_setting.h"
#include "support/run_test.h"

namespace {

using namespace Gameplay;

class Amounts : public RunTest {
protected:
    // The default argument is evaluated at each call, so it picks up the current fighter. Damage
    // is passed twice to show that the first entry is used.
    static double Evaluate(const std::string& tree, const CombatantData* data = TheRun().Fighter.get()) {
        return ReadContent<std::shared_ptr<CalculatedValue>>(tree)->GetValue(data, {{"Damage", 7.0}, {"Damage", 99.0}});
    }
};

TEST_F(Amounts, ArithmeticReadsAsItIsWritten) {
    // The first tree gives 7 * 2 - (1 + 3) = 10, and -3.5 is floored to -4 rather than cut to -3.
    // When the bounds of a clamp cross, the minimum wins. Equality allows a small difference, and
    // the random number stays below its upper bound.
    const std::vector<std::pair<std::string, double>> cases{
        {"2.5", 2.5},
        {"Damage", 7},
        {"Unknown", 0},
        {"!Subtract [!Multiply [Damage, 2], !Add [1, 3]]", 10},
        {"!Floor [!Divide [Damage, -2]]", -4},
        {"!Divide [1, 0]", INFINITY},
        {"!Clamp {Value: Damage, Max: 5}", 5},
        {"!Clamp {Value: Damage, Max: 5, Min: 10}", 10},
        {"!IfElse [Damage, EqualTo, 7.005, 1, 2]", 1},
        {"!IfElse [Damage, LessThan, 7, 1, 2]", 2},
        {"!Floor [!RandomNumber [3, 4]]", 3},
    };
    for (const auto& [tree, value] : cases) {
        EXPECT_EQ(Evaluate(tree), value) << tree;
    }
}

TEST_F(Amounts, OnlyTheFighterHasTheRunsModifiers) {
    GivePerk("SpecialPerkEffects: [NoRerolls]", 3);
    TheRun().CriticalChance = 15.0;
    // Current health is rounded up, so 12.2 reads as 13.
    TheRun().Fighter->Health = 12.2;
    const CombatantData enemy;
    for (const auto& [tree, value] : {std::pair{"!PlayerStat CriticalHitChance", 15},
                                      {"!PlayerPerkEffectCount NoRerolls", 3},
                                      {"!CombatantStat CurrentHealth", 13}}) {
        EXPECT_EQ(Evaluate(tree), value) << tree;
        EXPECT_EQ(Evaluate(tree, &enemy), 0) << tree;
    }
    // With the second argument set, the fighter's health is read even though an enemy is passed.
    EXPECT_EQ(Evaluate("!CombatantStat [CurrentHealth, true]", &enemy), 13);
}

TEST_F(Amounts, DeckCountsSeeOnlyCombatItems) {
    const PickupItemSetting* sword = AddKind("sword", "UpgradeValues: {}");
    // The filler item is left out of the counts. Without the starting sword, two swords and the
    // oar remain, which makes 3 items of 2 kinds; including it gives 4. Both the oar and the
    // filler are of ice, but only the oar counts as transmuted.
    TheRun().Items = {sword->GenerateData(), sword->GenerateData(true), sword->GenerateData(),
                      AddKind("oar", "")->GenerateData(), AddKind("lint", "Type: Filler")->GenerateData()};
    TheRun().Items[0]->IsStartingItem = true;
    TheRun().Items[3]->WasCrafted = true;
    TheRun().Items[3]->Material = TheRun().Items[4]->Material = Named<ItemMaterialSetting>("ice");
    EXPECT_EQ(Evaluate("!CountOfItemsInDeck {}"), 3);
    EXPECT_EQ(Evaluate("!CountOfItemsInDeck {IncludeStartingItems: true}"), 4);
    EXPECT_EQ(Evaluate("!CountOfItemsInDeck {OnlyCountDistinctItems: true}"), 2);
    EXPECT_EQ(Evaluate("!NumberOfUpgradedItemsInDeck {}"), 2);
    EXPECT_EQ(Evaluate("!NumberOfTransmutedItemsInDeck {}"), 1);
}

}  // namespace
