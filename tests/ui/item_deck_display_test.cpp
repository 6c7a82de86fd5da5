/*
 * Checks the paged item grid and the selection group on the same object. The grid sorts items into
 * cells and pages and the group handles hovering, clicking and selecting, so most tests fill the
 * grid with Init and then look at one through the other. Init has to come first, as a refresh
 * before it shows nothing.
 */
#include "ui/items/item_deck_display.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "playtest/harness/staging.h"
#include "support/interface_test.h"
#include "ui/items/item_selection_group.h"

namespace UI {
namespace {

using Gameplay::ItemList;

class ItemDeckDisplayTest : public InterfaceTest {
protected:
    ItemDeckDisplayTest() {
        Launch();
        Show("  Grid: {Template: templates/items/grid}");
    }

    ItemDeckDisplay& Grid() const { return Get<ItemDeckDisplay>("Grid"); }
    ItemSelectionGroup& Group() const { return Get<ItemSelectionGroup>("Grid"); }
    Engine::Vec2 CellCenter(int cell) const { return Engine::RectOf(*Grid().Items.at(cell)).ScreenRect().Center(); }

    // Generates each item separately, so items of one kind are still distinct objects and can be
    // removed one by one.
    static ItemList Make(std::string_view kind, int count) {
        ItemList items;
        std::generate_n(std::back_inserter(items), count,
                        [kind] { return Playtest::Named<Gameplay::PickupItemSetting>(kind).GenerateData(); });
        return items;
    }

    void ClickCell(int cell) const {
        Engine::InputFeed::Click(CellCenter(cell));
        // Waits so that the effect of the click can be checked right after the call.
        Settle();
    }
};

TEST_F(ItemDeckDisplayTest, SimilarItemsShareACellThatGoesWithTheLastOfThem) {
    const ItemList swords = Make("tin_sword", 3);
    const auto oar = Make("oar", 1).front();
    Grid().RefreshItems(swords);
    EXPECT_TRUE(Grid().Items.empty()) << "it has not been filled yet";

    Grid().Init({swords[0], oar, swords[1], swords[2]});
    // The oar was added between the swords but comes last here, because items are listed cell by
    // cell.
    EXPECT_EQ(Grid().GetAllItems(), (ItemList{swords[0], swords[1], swords[2], oar}));
    EXPECT_EQ(Grid().Items[0]->AmountLabel->Text(), "3");
    // A cell with one item leaves its amount blank.
    EXPECT_EQ(Grid().Items[1]->AmountLabel->Text(), "");

    Grid().RemoveItem(swords[0]);
    Grid().RemoveItem(oar);
    RunFrames(2);
    ASSERT_EQ(Grid().Items.size(), 1U);
    EXPECT_EQ(Grid().Items[0]->AmountLabel->Text(), "2");
    // With swords[0] gone, the next of its kind stands for the cell.
    EXPECT_EQ(Grid().GetFirstItem(Grid().Items[0]), swords[1]);
}

TEST_F(ItemDeckDisplayTest, APageThatEmptiesGivesWayToTheOneBefore) {
    const ItemList items = Make("oar", 13);
    // Otherwise the thirteen oars would share one cell and there would be no second page.
    Grid().DisableGrouping = true;
    Grid().Init(items);
    Settle();
    Click("NextPage");
    // A page holds twelve, so item 12 is alone on the second.
    EXPECT_EQ(Find("Slots").GetAllInChildren<ItemDisplay>(), std::vector{Grid().Items[12].Get()});
    Grid().RemoveItem(items[12]);
    RunFrames();
    EXPECT_EQ(Find("Slots").GetAllInChildren<ItemDisplay>().size(), 12U);
    // One page is left, so neither arrow is needed.
    EXPECT_FALSE(Find("NextPage").IsActiveSelf() || Find("PreviousPage").IsActiveSelf());
}

TEST_F(ItemDeckDisplayTest, TheGamepadFlipsPagesAtTheEndsOfRowsOnly) {
    using enum Engine::EGamepadElement;
    Grid().DisableGrouping = true;
    Grid().Init(Make("oar", 17));
    Tap(LeftStick);
    Grid().IsSelected = true;
    // Rows have three cells and pages twelve, so the second page holds 12 to 16. Right from 5, the
    // end of the second row, leads to 15, the start of that row on the next page, and left leads
    // back. Right from 11 finds no fourth row there and takes the last item, 16. Up and down stay
    // on their page.
    const std::vector<std::pair<Engine::EGamepadElement, int>> moves{
        {DpadUp, 0},     {DpadLeft, 0},  {DpadDown, 3}, {DpadLeft, 3},   {DpadRight, 4}, {DpadRight, 5},
        {DpadRight, 15}, {DpadDown, 15}, {DpadLeft, 5}, {DpadDown, 8},   {DpadDown, 11}, {DpadDown, 11},
        {DpadRight, 16}, {DpadUp, 13},   {DpadUp, 13},  {DpadRight, 14}, {DpadRight, 14}};
    for (const auto& [button, expected] : moves) {
        Tap(button);
        // Stops at the first wrong step, as each move starts from where the one before ended. If
        // nothing is hovered, the index is 17, which matches no step.
        ASSERT_EQ(std::ranges::find(Grid().Items, Group().HoveredItem) - Grid().Items.begin(), expected);
        EXPECT_TRUE(Group().HoveredItem->Owner().IsActiveSelf());
    }
}

TEST_F(ItemDeckDisplayTest, ClicksToggleTheSelectionUnlessFilteredOutOrHeldLong) {
    const auto sword = Make("tin_sword", 1).front();
    // The filter compares addresses, so it lets this very sword through and nothing else.
    Grid().Init({sword, Make("oar", 1).front()},
                [&](const Gameplay::PickupItemData& item) { return &item == sword.get(); });
    Settle();
    int clicks = 0;
    Group().ItemClicked.Subscribe(&Group(), [&clicks](ItemDisplay*) { ++clicks; });

    ClickCell(0);
    ClickCell(1);
    // The click on the filtered oar neither takes the selection nor clears it.
    EXPECT_EQ(Group().SelectedItem, Grid().Items[0]);
    EXPECT_EQ(Grid().Items[1]->Image->Color, Grid().Items[1]->DisabledColor);
    ClickCell(0);
    // A drag that ends where it began is a long press. Had it counted as a click, the sword would
    // be selected again.
    Drag(CellCenter(0), CellCenter(0));
    EXPECT_FALSE(Group().SelectedItem);
    // The first click on the sword is the one that counts; the click that deselects it raises no
    // event.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ItemDeckDisplayTest, StackedPerksShowTheirCountAndAGroupWithoutSelectionOnlyHearsClicks) {
    const auto coupon = Make("smith_coupon", 1).front();
    // The amount comes from the perk's own count here, not from the number of items in the cell.
    coupon->PerkCount = 3;
    Group().NoSelection = true;
    Grid().Init({coupon, Make("oar", 1).front()});
    Settle();
    EXPECT_EQ(Grid().Items[0]->AmountLabel->Text(), "3");
    EXPECT_EQ(Grid().Items[1]->AmountLabel->Text(), "");
    int clicks = 0;
    Group().ItemClicked.Subscribe(&Group(), [&clicks](ItemDisplay*) { ++clicks; });
    ClickCell(0);
    ClickCell(0);
    // With nothing to toggle, the second click on the same cell is reported like the first.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(Group().SelectedItem || Group().IsItemSelected(Grid().Items[0]));
}

}  // namespace
}  // namespace UI
