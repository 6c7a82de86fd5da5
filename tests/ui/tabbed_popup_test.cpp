/*
 * Drives the tabbed popup window in a running game: reward choices with their rerolls, the tabs
 * beside them, and the deck view behind the backpack button. Offer starts the reward task and
 * returns the tab it opened, and Click sends a mouse click and lets 0.3 seconds pass. The tests
 * then compare the run's money and deck with what the tab offered.
 */
#include "engine/assets/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "support/scene_test.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/tabs/deck_tab.h"
#include "ui/tabs/item_reward_display.h"
#include "ui/tabs/item_reward_selection_tab.h"
#include "ui/tabs/stats_tab.h"
#include "ui/tabs/switchable_item_list.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Engine::EKey;
using Gameplay::ERewardType;
using Platforms::Runtime;

class TabbedPopupTest : public SceneTest {
protected:
    static TabbedPopupWindow& Window() { return *TheGame().PopupWindow; }
    // Returns a reference into the run's currencies, so a test sets the balance by assigning to
    // it.
    static double& Money() { return TheRun().Currencies[Runtime::Configuration->MainCurrency]; }

    // Returns after 0.3 seconds, while the popup's task still waits for a choice. The 10.0 is the
    // base from which the reroll price is worked out.
    ItemRewardSelectionTab& Offer(ERewardType type, int pickCount = 1, const Gameplay::ItemList& items = {}) {
        TheGame().StartTask(TheGame().ShowRewardSelectionPopup(type, 10.0, pickCount, items));
        Box.RunSeconds(0.3);
        return *Engine::FindFirst<ItemRewardSelectionTab>();
    }

    void Click(const Engine::Component& target) {
        Engine::InputFeed::Click(Engine::RectOf(target).ScreenRect().Center());
        Box.RunSeconds(0.3);
    }
};

TEST_F(TabbedPopupTest, ASinglePickMovesAndWhatIsTakenJoinsTheDeck) {
    const ItemRewardSelectionTab& tab = Offer(ERewardType::RandomItem);
    const auto third = tab.Items.at(2);
    Click(*tab.TakeButton);
    ASSERT_TRUE(Window().IsShown()) << "nothing is picked yet";
    const std::size_t deckSize = TheRun().Items.size();
    // With one pick allowed, choosing the third card takes the pick from the first, so the deck
    // grows by one and not two.
    Click(*tab.Cards()[0]);
    Click(*tab.Cards()[2]);
    Click(*tab.TakeButton);
    EXPECT_FALSE(Window().IsShown());
    EXPECT_EQ(TheRun().Items.size(), deckSize + 1);
    EXPECT_EQ(TheRun().Items.back(), third);
}

TEST_F(TabbedPopupTest, AMultiplePickRefusesOneTooManyAndOffersNoReroll) {
    const auto& oar = Playtest::Named<Gameplay::PickupItemSetting>("oar");
    const ItemRewardSelectionTab& tab =
        Offer(ERewardType::SpecificItem, 2, {oar.GenerateData(), oar.GenerateData(), oar.GenerateData()});
    EXPECT_FALSE(tab.RerollButton->Owner().IsActiveSelf());
    // The third pick is refused and does not push out an earlier one. Giving up card 0 frees a
    // place, and card 2 is then accepted.
    for (const int card : {0, 1, 2}) {
        Click(*tab.Cards()[card]);
    }
    EXPECT_FALSE(tab.Cards()[2]->IsPicked);
    Click(*tab.Cards()[0]);
    Click(*tab.Cards()[2]);
    EXPECT_TRUE(tab.Cards()[1]->IsPicked && tab.Cards()[2]->IsPicked);
}

TEST_F(TabbedPopupTest, CouponsComeFirstThenThePriceDoublesUntilItCannotBePaid) {
    Playtest::Give({"reroll_coupon"});
    const double base = TheGame().CalculateRerollCost(10.0);
    const double doubled = TheGame().CalculateRerollCost(20.0);
    Money() = base + doubled + 1.0;
    const ItemRewardSelectionTab& tab = Offer(ERewardType::RandomItem);
    // The coupon pays for the first reroll without raising the price, so the next costs the base
    // and the one after it the doubled price. If those were 10 and 20, the balance would start at
    // 31 and run 31, 21, 1, too little for a fourth.
    for (const double left : {base + doubled + 1.0, doubled + 1.0, 1.0}) {
        const Gameplay::ItemList before = tab.Items;
        Click(*tab.RerollButton);
        EXPECT_EQ(Money(), left);
        EXPECT_NE(tab.Items, before);
    }
    const Gameplay::ItemList last = tab.Items;
    Click(*tab.RerollButton);
    EXPECT_EQ(Money(), 1.0);
    EXPECT_EQ(tab.Items, last);
}

TEST_F(TabbedPopupTest, APriceIsTakenOnlyIfTheBalanceCoversItInTheFrameOfTheClick) {
    Money() = 30.0;
    ItemRewardSelectionTab& tab = Offer(ERewardType::RandomItem);
    BuyButton& reroll = *tab.RerollButton;
    // Each price is set just before the click, as a price that rises between two frames would be.
    for (const auto& [price, left] : {std::pair(31.0, 30.0), std::pair(30.0, 0.0), std::pair(0.0, 0.0)}) {
        const Gameplay::ItemList before = tab.Items;
        reroll.UpdateCost(price);
        Click(reroll);
        EXPECT_EQ(Money(), left) << price;
        // The offer changes only if the reroll went through: 31 against 30 is refused, 30 against
        // 30 is taken, and a price of 0 passes on an empty balance.
        EXPECT_EQ(tab.Items != before, left != 30.0) << price;
        // A reroll that went through may have set a price of its own, so the tested one is put
        // back before the button's state is compared with it.
        reroll.UpdateCost(price);
        Box.RunFrames(1);
        EXPECT_EQ(reroll.Button->Interactable, price <= Money()) << price;
    }
}

TEST_F(TabbedPopupTest, NothingIsBoughtOrSkippedBehindTheDetails) {
    Money() = 100.0;
    const ItemRewardSelectionTab& tab = Offer(ERewardType::RandomItem);
    Runtime::Instance->ItemDetails->Init(tab.Items[0], true);
    Box.RunFrames(2);
    // A direct submit does not depend on where the pointer is, so covering the buttons is not
    // enough; the press itself has to be refused while the details are open.
    tab.RerollButton->Button->OnSubmit();
    tab.SkipButton->OnSubmit();
    Tap(EKey::R);
    EXPECT_EQ(Money(), 100.0);
    EXPECT_TRUE(Window().IsShown());
}

TEST_F(TabbedPopupTest, TabsCycleAndEscapeReturnsToTheReward) {
    const ItemRewardSelectionTab& tab = Offer(ERewardType::RandomPerk);
    // The reward is tab 0 of three, so the steps wrap once and end on tab 1, from where Escape has
    // to lead back.
    for (const int expected : {1, 2, 0, 1}) {
        Tap(EKey::E);
        EXPECT_TRUE(Window().Tabs[expected].Content->IsShown());
    }
    Tap(EKey::Escape);
    EXPECT_TRUE(tab.IsShown());
}

TEST_F(TabbedPopupTest, EscapeClosesTheDeckViewWithoutPausingHoweverLongItIsHeld) {
    TheRun().DamageMultiplier = 1.25;
    Click(*TheGame().BackpackButton);
    EXPECT_EQ(Window().Owner().GetInChildren<StatItem>(true)->Value->Text(), "25%");
    // Holding and releasing are both given time, as neither may open another popup after the deck
    // view has closed.
    for (const bool held : {true, false}) {
        Engine::InputFeed::SetKey(EKey::Escape, held);
        Box.RunSeconds(0.3);
    }
    EXPECT_FALSE(TheGame().IsPopupShown(true));
}

TEST_F(TabbedPopupTest, TheDecksTwoListsTakeTurnsAndALoneFinishedTabClosesAtOnce) {
    Click(*TheGame().BackpackButton);
    const SwitchableItemList& lists = *Engine::FindFirst<DeckTab>()->Items;
    ASSERT_TRUE(lists.LeftButton->IsActiveAndEnabled() && lists.RightButton->IsActiveAndEnabled());
    // The view opens on the items, so one step left shows the perks and a second one the items
    // again.
    for (const char* title : {"MainScene/General/PerksTitle", "MainScene/General/ItemsTitle"}) {
        Click(*lists.LeftButton);
        EXPECT_EQ(lists.ListTitle->Text(), Engine::Localization::Translate(title));
    }
    Tap(EKey::Escape);
    ASSERT_FALSE(Window().IsShown());

    Window().Init(false);
    DeckTab* rewards = Engine::Instantiate(TheGame().DeckTabTemplate, Window().ContentParent);
    rewards->InitFromRewards(*TheRun().Fighter->Setting);
    Window().AddTab(rewards, true);
    Box.RunFrames(1);
    EXPECT_EQ(rewards->Items->ListTitle->Text(), "");
    EXPECT_FALSE(rewards->Items->LeftButton->IsActiveAndEnabled() || Window().ToggleTabDownActionImage->Enabled());
    // The only tab is already finished, so the task has nothing to wait for and has ended by the
    // time it is checked.
    const Engine::TaskHandle wait = TheGame().StartTask(Window().ShowAndWait(false, false));
    EXPECT_FALSE(wait.IsRunning() || Window().IsShown());
}

TEST_F(TabbedPopupTest, AGamepadAloneTakesAReward) {
    using enum Engine::EGamepadElement;
    const int gamepad = Engine::InputFeed::ConnectGamepad();
    const auto second = Offer(ERewardType::RandomItem).Items.at(1);
    // Up and right reach the second card and South picks it; down leads to the take button, where
    // South takes the reward.
    for (const auto button : {DpadUp, DpadRight, South, DpadDown, South}) {
        Engine::InputFeed::TapGamepadButton(gamepad, button);
        Box.RunSeconds(0.2);
    }
    EXPECT_EQ(TheRun().Items.back(), second);
}

}  // namespace
}  // namespace UI
