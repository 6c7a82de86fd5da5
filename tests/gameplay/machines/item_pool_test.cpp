/*
 * Plays turns on the claw machine and checks which deck items land in the tray, which return after
 * being collected, and how collected ones are counted and used. A test refills the machine with a
 * deck, starts turns and reads the size of the tray, where uncollected items from earlier turns
 * still count.
 */
#include "gameplay/abilities/effect_target.h"
#include "gameplay/items/collected_item_data.h"
#include "support/machine_test.h"
#include "ui/hud/collected_item_display.h"

namespace {

using namespace Gameplay;
using Playtest::Named;

class ItemPools : public MachineTest {
protected:
    ItemPools() { Spar(); }

    static ItemList Deck(const PickupItemSetting& kind, int count) {
        ItemList deck;
        std::generate_n(std::back_inserter(deck), count, [&kind] { return kind.GenerateData(); });
        return deck;
    }

    std::size_t ItemsAfterNextTurn() {
        Play(Machine().StartTurn());
        return Machine().CurrentItems.size();
    }

    static void Collect(PickupItem& item) {
        Machine().OnPickedUp(item);
        Engine::Destroy(item.Owner());
    }

    static const auto& Collected() { return Machine().CollectedItemDisplay->AllCollectedItems; }
};

// The counts add up because nothing is collected: 4 items and 3 fluff make 7, 4 more make 11, and
// the third turn finds 2 of the 10 left, which makes 13.
TEST_F(ItemPools, TheLimitCountsForEachTurnAndFluffComesOnce) {
    TheRun().MaxItemsPerRound = 4;
    TheRun().FluffSpawnCount = 3;
    Refill(Deck(Kind(), 10), true, true);
    EXPECT_EQ(ItemsAfterNextTurn(), 7U);
    EXPECT_EQ(ItemsAfterNextTurn(), 11U);
    EXPECT_EQ(ItemsAfterNextTurn(), 13U);
}

TEST_F(ItemPools, ASecondPassDuringTheFluffNeitherRepeatsItNorOverdraws) {
    TheRun().FluffSpawnCount = 5;
    Refill(Deck(Kind(), 3), false, true);
    // The turn is started but not awaited, so the next draw overlaps it. Both together may give no
    // more than the 3 deck items and 5 fluff, 8 in all.
    Machine().StartTask(Machine().StartTurn());
    Play(Machine().AddRandomItemsFromDeck(2));
    Box.RunSeconds(1.0);
    EXPECT_EQ(Machine().CurrentItems.size(), 8U);
}

TEST_F(ItemPools, ACollectedItemSitsOutItsCooldown) {
    Refill(Deck(Kind("Cooldown: 1"), 1));
    ItemsAfterNextTurn();
    Collect(*Machine().CurrentItems.at(0));
    // With a cooldown of 1 the item misses exactly one turn and is back on the one after.
    EXPECT_EQ(ItemsAfterNextTurn(), 0U);
    EXPECT_EQ(ItemsAfterNextTurn(), 1U);
}

TEST_F(ItemPools, TemporaryEtherealAndFillerItemsDoNotComeBack) {
    Refill({Kind("Properties: [Ethereal]").GenerateData(), Kind("Type: Filler").GenerateData(),
            Kind("Type: Mystery").GenerateData()});
    ItemsAfterNextTurn();
    Play(Machine().AddItem(Kind().GenerateData(), 0.0f));
    // Loops over a copy, as collecting takes items out of the machine's own list.
    for (PickupItem* item : PickupList(Machine().CurrentItems)) {
        Collect(*item);
    }
    EXPECT_EQ(Collected().size(), 2U);
    EXPECT_EQ(ItemsAfterNextTurn(), 0U);
}

TEST_F(ItemPools, AnItemUpgradedAsItSpawnsReturnsPlain) {
    const ItemList deck = Deck(Named<PickupItemSetting>("tin_sword"), 1);
    GivePerk("{SpecialEffect: AutomaticallyUpgradeItems, UpgradeChance: 100}");
    Refill(deck);
    ItemsAfterNextTurn();
    Collect(*Machine().CurrentItems.at(0));
    EXPECT_TRUE(Collected().at(0)->ItemData->HasBeenUpgraded);
    // Without the perk the second spawn is not upgraded, and the item must carry the very deck
    // entry, not a copy of it.
    TheRun().Perks.clear();
    ItemsAfterNextTurn();
    EXPECT_EQ(Machine().CurrentItems.at(0)->Data, deck[0]);
}

TEST_F(ItemPools, AShareOfTheItemsIsRoundedUp) {
    Refill(Deck(Kind(), 3));
    ItemsAfterNextTurn();
    const EffectTarget everything{.TargetType = EEffectTargetType::AllItems};
    // Half of 3 is 1.5, so 2 go and 1 stays. The next turn reaches 3 again, so removed items are
    // not lost to the pool.
    Play(Machine().RemoveRandomItems(everything, 0.5, nullptr, false));
    EXPECT_EQ(Machine().CurrentItems.size(), 1U);
    EXPECT_EQ(ItemsAfterNextTurn(), 3U);
}

TEST_F(ItemPools, ALoadIsCountedWhenItsFirstItemReachesTheTray) {
    GivePerk("{SpecialEffect: UseFirstItemTwice}");
    const PickupItemSetting& twin = Kind();
    // The heights decide the order of arrival, lowest first. The perk gives the first twin 2 uses,
    // its flag gives the second 2, and the third item keeps 1; fluff is counted apart.
    Put(twin, {4.6f, -5.0f});
    Put(twin, {4.6f, -4.0f}).UseTwiceWhenCollected = true;
    Put(Kind(), {4.6f, -3.0f});
    Put(Named<PickupItemSetting>("fluff"), {4.6f, -2.0f});
    Box.Await("the load", [] { return Machine().CurrentItems.empty(); });
    EXPECT_EQ(Machine().NumberOfItemsThisTurn, 3);
    EXPECT_EQ(Machine().IdenticalCollectedItemCount, 2);
    EXPECT_EQ(Machine().CollectedFluffThisTurn, 1);
    std::vector<std::pair<int, bool>> uses;
    for (const auto& item : Collected()) {
        uses.emplace_back(item->UseCount, item->FirstItem);
    }
    EXPECT_EQ(uses, (decltype(uses){{2, true}, {2, false}, {1, false}}));
}

TEST_F(ItemPools, TheTubeHandsOutEachUseOldestFirst) {
    Engine::Ref<UI::CollectedItemDisplay> tube = Engine::Instantiate(Machine().CollectedItemDisplay);
    tube->Init();
    const auto twice = std::make_shared<CollectedItemData>(Kind().GenerateData());
    const auto once = std::make_shared<CollectedItemData>(Kind().GenerateData());
    twice->UseCount = 2;
    tube->AddItem(twice);
    tube->AddItem(once);
    // An item just added is still on its way up and cannot be handed out yet.
    EXPECT_FALSE(tube->GetNextItem());
    Box.RunSeconds(3.0);
    EXPECT_EQ(tube->GetNextItem(), twice);
    EXPECT_EQ(tube->GetNextItem(), twice);
    Box.RunSeconds(0.3);
    EXPECT_EQ(tube->GetNextItem(), once);
    // The last item counts as left until it is removed, though its one use has been handed out.
    EXPECT_TRUE(tube->HasItemsLeft());
    tube->RemoveCurrentItem();
    EXPECT_FALSE(tube->HasItemsLeft());
}

}  // namespace
