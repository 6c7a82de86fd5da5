/*
 * Checks what an item record keeps when it is upgraded, crafted onward, reset or duplicated, and
 * how its drop weight is found. The tests change base values in place through ValueOf and then
 * compare the derived or reset record. Settings are declared as short texts, and the weighting
 * test also steers the shared run state.
 */
#include <gmock/gmock.h>

#include "gameplay/items/item_material_setting.h"
#include "support/run_test.h"

namespace {

using namespace Gameplay;

class ItemRecords : public RunTest {
protected:
    static double& ValueOf(const std::shared_ptr<PickupItemData>& item, const char* name) {
        return item->GetBaseValue(name)->Value;
    }

    // Growth alone is marked persistent, and the upgrade overrides Damage alone; the expected
    // numbers below rest on these two differences.
    const PickupItemSetting* Sword = AddKind("sword",
                                             "Material: metal, UpgradeItem: pearl, StartValues: {Damage: 6, Hits: 1, "
                                             "Growth: !Persistent 0}, UpgradeValues: {Damage: 9}");
};

TEST_F(ItemRecords, AnUpgradeKeepsGrowthAndMaterialAndThenCraftsOnward) {
    const auto plain = Sword->GenerateData();
    ValueOf(plain, "Growth") = 4;
    ValueOf(plain, "Hits") = 5;
    plain->Material = Named<ItemMaterialSetting>("ice");

    const auto upgraded = plain->GenerateUpdateOrCraftNextItem();
    EXPECT_EQ(ValueOf(upgraded, "Damage"), 9);
    // The raised 5 is lost because Hits is not persistent, while Growth keeps its 4.
    EXPECT_EQ(ValueOf(upgraded, "Hits"), 1);
    EXPECT_EQ(ValueOf(upgraded, "Growth"), 4);
    EXPECT_TRUE(upgraded->HasBeenTransmuted());
    EXPECT_THAT(upgraded->GetName(), ::testing::EndsWith("+"));
    // There is no second upgrade, so the next combined call falls through to crafting the
    // UpgradeItem.
    EXPECT_EQ(upgraded->GenerateUpdate(), nullptr);

    const auto crafted = upgraded->GenerateUpdateOrCraftNextItem();
    EXPECT_EQ(crafted->Setting, Named<PickupItemSetting>("pearl"));
    EXPECT_TRUE(crafted->WasCrafted);
    EXPECT_FALSE(AddKind("stone", "")->GenerateData(true)->HasBeenUpgraded);
}

TEST_F(ItemRecords, OnlyPersistentValuesOutlastARoom) {
    const auto item = Sword->GenerateData(true);
    ValueOf(item, "Damage") = ValueOf(item, "Growth") = 20;
    item->ResetBaseValues();
    // An upgraded sword resets to the upgrade value 9, not to the start value 6.
    EXPECT_EQ(ValueOf(item, "Damage"), 9);
    EXPECT_EQ(ValueOf(item, "Growth"), 20);
}

TEST_F(ItemRecords, ADuplicateIsSimilarButForItsEffects) {
    const auto item = Sword->GenerateData();
    item->IsStartingItem = true;
    const ItemEffectSetting single;
    item->AddEffect(this, single.GenerateData());
    item->AddEffect(&single, single.GenerateData());
    EXPECT_EQ(item->FindEffect(&single)->Count, 1);
    // Adding the same effect from a second source extends its source list but does not raise its
    // count.
    EXPECT_EQ(item->FindEffect(&single)->Sources.size(), 2U);

    const auto copy = item->CreateDuplicate();
    EXPECT_EQ(copy->ID, "00000000-0000-0000-0000-000000000000");
    EXPECT_NE(copy->Seed, item->Seed);
    EXPECT_FALSE(copy->IsStartingItem);
    EXPECT_FALSE(copy->IsSimilarTo(*item));
    // Passing false leaves effects out of the comparison; after that, moving Damage from 6 to 6.2
    // is enough to break similarity.
    EXPECT_TRUE(copy->IsSimilarTo(*item, false));
    ValueOf(copy, "Damage") += 0.2;
    EXPECT_FALSE(copy->IsSimilarTo(*item, false));
}

TEST_F(ItemRecords, DropWeightLeansToTasteOrToFortuneCards) {
    const PickupItemSetting* rare = AddKind("rare", "Rarity: Rare, Tags: [Block, Poison], TagsToCheck: Pets");
    TheRun().RareDropChanceIncrease = 3.0;
    TheRun().ItemTags = {};
    TheRun().AddTags({EItemTag::Block, EItemTag::Poison, EItemTag::Coins, EItemTag::Fluff});
    EXPECT_EQ(rare->CalculateDropProbability(false, true), 4.0f);
    EXPECT_EQ(rare->CalculateDropProbability(false, false), 5.0f);
    EXPECT_EQ(rare->CalculateDropProbability(true, false), 4.0f);

    TheRun().AddNewPerk(AddKind("card", "Type: FortuneCard, FortuneCardTags: [Block, Frost]")->GenerateData());
    // With the first argument true, a fortune card that shares Block lifts 4 to 9. Once the
    // decision is made without tokens, the weight is 5 again, the same as with the run's own tags.
    EXPECT_EQ(rare->CalculateDropProbability(true, false), 9.0f);
    TheRun().MadeFortuneTokenDecision = true;
    TheRun().HasFortuneTokens = false;
    EXPECT_EQ(rare->CalculateDropProbability(true, false), 5.0f);
}

}  // namespace
