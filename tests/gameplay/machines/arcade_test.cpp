/*
 * Plays the slot machine, lucky wheel, pachinko and tumbler in a running scene, from paying to the
 * reward offer. A test enters a room by its setting's name, presses buttons or feeds keys, and
 * waits on the game's state before it checks coins, prizes and labels. Coins and the jackpot are
 * shared game state, which the helpers hand out as references so that a test can set them first.
 * Where a certain draw is needed, a room with rigged odds is added to the content as text;
 * elsewhere loose bounds allow for chance.
 */
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/ui/label.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_claw.h"
#include "gameplay/machines/pachinko/pachinko_item.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "playtest/bot/hands/hands.h"
#include "support/scene_test.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;
using EPachinkoState = PachinkoMachine::EPachinkoState;

class Arcade : public SceneTest {
protected:
    // A fixed purse lets the tests check prices as exact differences from 1000.
    Arcade() { Coins() = 1000.0; }

    static double& Coins() { return TheRun().Currencies[Runtime::Configuration->MainCurrency]; }
    static double& Jackpot() { return Runtime::Progress->ProgressData.SlotJackpot; }

    void Enter(const std::string& room) { Playtest::EnterRoom(Box, Playtest::Named<RoomSetting>(room)); }
    void Press(UI::ExposedButton* button) { ASSERT_TRUE(Playtest::Hands::For(Box)->Press(button)); }

    /// A slot machine that always draws the first of `symbols`, and has two more on its reels.
    SlotMachine& EnterSlots(const std::string& symbols) {
        // Naming the room after the running test gives each test that calls this a setting of its
        // own.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The two extra symbols satisfy the rule that a machine needs three symbols that are not a
        // loss, and their tiny probability keeps them from being drawn in practice.
        Engine::Content().AddAssets(name + R"(: !RoomSetting
  Name: Rooms/slot_machine/Name
  RoomType: Gambling
  Template: templates/rooms/slot_machine
  GamblingMachineType: SlotMachine
  SlotMachineSettings: [)" + symbols +
                                    R"(,
    {Symbol: items/oar, Probability: 1e-9}, {Symbol: items/pearl, Probability: 1e-9}])");
        Enter(name);
        return *TheGame().SlotMachine;
    }

    void Spin(const SlotMachine& slots) {
        Press(slots.StartButton->Button);
        // The machine has to wait for a coin again before the next press, or a loop of spins would
        // press the button while the reels still turn.
        Box.Await("the reels", [&slots] { return slots.State() == ESlotMachineState::WaitingForCoin; });
        Box.RunFrames(2);
    }

    // Opening the scene again replaces the machine objects, so pointers and references to them
    // must be fetched anew afterwards. The second of running time lets the room come back.
    void Reload() {
        Box.OpenScene("MainScene");
        Box.RunSeconds(1.0);
    }
};

TEST_F(Arcade, SlotCouponsPayFiveSpinsAndTwoItemsAreTheLimit) {
    Playtest::Give({"loaded_chip"});
    const SlotMachine& slots = EnterSlots("{Reward: Item, Item: RandomItem, Symbol: items/coin}");
    for (int spin = 0; spin < 6; ++spin) {
        Spin(slots);
    }
    // Six spins are played and five are covered by coupons, so a single price is missing.
    EXPECT_EQ(Coins(), 1000.0 - TheGame().CalculateSlotMachineCost());
    // All six spins win an item, yet no more than two are kept.
    EXPECT_EQ(slots.GetRewardItems().size(), 2U);
    for (const auto& reel : slots.SlotMachineBox->Reels) {
        EXPECT_EQ(reel->ShownSymbol()->Reward, ESlotMachineReward::Item);
    }
}

TEST_F(Arcade, ASlotMachineNeedsThreeSymbolsThatPay) {
    // Adding the asset is enough to trigger the check, so a bad room fails when its text is loaded
    // and not when a player enters it. A symbol without a Reward counts as paying.
    const auto addRoom = [](const std::string& name, const std::string& symbols) {
        Engine::Content().AddAssets(name + R"(: !RoomSetting
  Name: Rooms/slot_machine/Name
  RoomType: Gambling
  Template: templates/rooms/slot_machine
  GamblingMachineType: SlotMachine
  SlotMachineSettings: [{Reward: Loss, Symbol: items/fluff}, )" +
                                    symbols + "]");
    };
    EXPECT_THAT([&] { addRoom("two_paying", "{Symbol: items/coin}, {Symbol: items/oar}"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("needs three symbols that are not a loss")));
    EXPECT_NO_THROW(addRoom("three_paying", "{Symbol: items/coin}, {Symbol: items/oar}, {Symbol: items/pearl}"));
}

TEST_F(Arcade, ALossNeverShowsThreeAlikeEvenWithOnlyThreeSymbols) {
    const SlotMachine& slots =
        EnterSlots("{Reward: Loss, Symbol: items/fluff}, {Symbol: items/coin, Probability: 1e-9}");
    int nearMisses = 0;
    for (int spin = 0; spin < 25; ++spin) {
        Spin(slots);
        const auto& reels = slots.SlotMachineBox->Reels;
        // The third reel must differ from the first, which rules out three alike whatever the
        // second shows.
        EXPECT_NE(reels[2]->ShownSymbol(), reels[0]->ShownSymbol());
        nearMisses += reels[0]->ShownSymbol() == reels[1]->ShownSymbol() ? 1 : 0;
    }
    // The first two reels may match by chance. Over 25 spins that has to happen at least once and
    // at most 12 times, so near misses occur without being the rule.
    EXPECT_THAT(nearMisses, testing::AllOf(testing::Gt(0), testing::Lt(13)));
    EXPECT_EQ(Coins(), 1000.0 - 25 * TheGame().CalculateSlotMachineCost());
}

TEST_F(Arcade, LeavingDuringTheJackpotCreditsTheRestAndResetsIt) {
    Jackpot() = 249.0;
    const SlotMachine& slots = EnterSlots("{Reward: Jackpot, Symbol: items/coin}");
    Press(slots.StartButton->Button);
    // Read after the press, when the price is already taken but no winnings have arrived, so that
    // the payout can be measured by itself.
    const double afterPaying = Coins();
    Box.Await("the first coin", [afterPaying] { return Coins() > afterPaying; });
    Press(slots.LeaveButton);
    Box.Await("the map", [] { return TheGame().Map->IsChoosing(); });
    // The payout is 250, one more than the 249 set at the start. Leaving after the first coin must
    // credit the remainder at once, and the jackpot starts over at 100.
    EXPECT_EQ(Coins(), afterPaying + 250.0);
    EXPECT_EQ(Jackpot(), 100.0);
}

TEST_F(Arcade, TheWheelGivesTheSamePrizesAfterAReload) {
    Playtest::Give({"loaded_chip"});
    Enter("lucky_wheel");
    const auto spin = [this] {
        // Looked up inside the lambda because the second call runs after a reload, when the
        // earlier wheel is gone. The prizes are compared by setting, since settings belong to the
        // content and not to the scene.
        const LuckyWheel& wheel = *TheGame().LuckyWheel;
        Press(wheel.StartButton->Button);
        Box.Await("the prizes", [] { return TheGame().InRewardPopup(); });
        std::vector<const PickupItemSetting*> prizes;
        for (const auto& item : wheel.GetRewardItems()) {
            prizes.push_back(item->Setting);
        }
        return prizes;
    };
    const std::vector<const PickupItemSetting*> first = spin();
    // The chip given above makes the wheel pay two prizes; a wheel spun without it, as in a later
    // test, pays one.
    EXPECT_EQ(first.size(), 2U);
    Reload();
    EXPECT_EQ(spin(), first);
}

TEST_F(Arcade, PachinkoHangsTheSamePrizeAfterAReload) {
    Enter("pachinko");
    const PickupItemSetting* first = TheGame().PachinkoMachine->RewardItem()->Setting;
    Reload();
    // The machine may exist before its prize has been hung, so the test waits for the item before
    // reading its setting.
    Box.Await("the board", [] { return TheGame().PachinkoMachine->RewardItem() != nullptr; });
    EXPECT_EQ(TheGame().PachinkoMachine->RewardItem()->Setting, first);
}

TEST_F(Arcade, APrizeThatDrawsNoItemGivesNothing) {
    const SlotMachine& slots = EnterSlots("{Reward: Item, Item: None, Symbol: items/coin}");
    Spin(slots);
    EXPECT_TRUE(slots.GetRewardItems().empty());
    EXPECT_EQ(slots.ItemLabel->Text(), "0/2");
    // Besides the empty list and the unchanged label, no physical prize may be left lying in the
    // machine.
    EXPECT_EQ(slots.SlotMachineBox->Owner().GetInChildren<PhysicalRewardItem>(), nullptr);
}

TEST_F(Arcade, AWheelOfEmptySlicesGivesNothing) {
    Engine::Content().AddAssets(R"(AWheelOfEmptySlicesGivesNothing: !RoomSetting
  Name: Rooms/lucky_wheel/Name
  RoomType: Gambling
  Template: templates/rooms/lucky_wheel
  GamblingMachineType: LuckyWheel
  LuckyWheelSettings: [{Item: None}])");
    Enter("AWheelOfEmptySlicesGivesNothing");
    const LuckyWheel& wheel = *TheGame().LuckyWheel;
    EXPECT_TRUE(wheel.GetAllItemsOnTheWheel().empty());
    const double before = Coins();
    Press(wheel.StartButton->Button);
    // With nothing won there is no offer to close, so the game returns to the map by itself. The
    // spin is still paid for.
    Box.Await("the map", [] { return TheGame().Map->IsChoosing(); }, 20.0);
    EXPECT_TRUE(wheel.GetRewardItems().empty());
    EXPECT_LT(Coins(), before);
}

TEST_F(Arcade, LeavingTheWheelForfeitsASpinButNotAPrizeThatHasDropped) {
    Enter("lucky_wheel");
    const LuckyWheel& wheel = *TheGame().LuckyWheel;
    Press(wheel.StartButton->Button);
    Box.RunSeconds(1.0);
    // One second into the spin nothing counts as won yet. Once the prize lies in the wheel's box,
    // leaving still leads to an offer that contains it.
    EXPECT_TRUE(wheel.GetRewardItems().empty());
    Box.Await("the prize", [&wheel] { return !wheel.LuckyWheelBox->RewardItems.empty(); });
    Press(wheel.LeaveButton);
    Box.Await("the offer", [] { return TheGame().InRewardPopup(); });
    EXPECT_EQ(wheel.GetRewardItems().size(), 1U);
}

TEST_F(Arcade, TheOverviewListsThePrizesAndClosesWithoutLeavingTheRoom) {
    Enter("lucky_wheel");
    const UI::ItemOverlayDisplay& overview = *TheGame().ClawMachineOverview;
    const int gamepad = Engine::InputFeed::ConnectGamepad();
    Tap(Engine::EKey::C);
    const ItemList prizes = TheGame().LuckyWheel->GetAllItemsOnTheWheel();
    EXPECT_EQ(overview.Items->GetAllItems(), prizes);
    EXPECT_EQ(overview.Items->Items.size(), prizes.size());
    // Opening the display highlights the first prize without any further input.
    EXPECT_EQ(UI::ItemOverlayDisplay::HighlightedItem, prizes.front());

    // One button both cancels and leaves.
    Engine::InputFeed::TapGamepadButton(gamepad, Engine::EGamepadElement::East);
    Box.RunSeconds(0.5);
    EXPECT_FALSE(overview.IsShown());
    // The press that closes the display must not also reach the leave button, so the room has to
    // be still in play half a second later.
    EXPECT_TRUE(TheGame().LuckyWheel->IsPlaying());
}

TEST_F(Arcade, ACoinTakesItsTooltipWithIt) {
    SlotMachine& slots = EnterSlots("{Reward: Coins, Symbol: items/anchor, Probability: 1}");
    Spin(slots);
    // Calling the handler directly shows the tooltip without a mouse. No pointer exit follows, so
    // the tooltip has to close together with the coin.
    slots.SlotMachineBox->Owner().GetInChildren<PhysicalRewardItem>()->OnPointerEnter({});
    ASSERT_TRUE(Runtime::Instance->MouseToolTip->IsShown());
    Box.RunSeconds(2.0);
    EXPECT_FALSE(Runtime::Instance->MouseToolTip->IsShown());
}

TEST_F(Arcade, PachinkoRerollsDoubleInPriceAndNeverRunDry) {
    Enter("pachinko");
    PachinkoMachine& machine = *TheGame().PachinkoMachine;
    const double price = machine.RerollButton->Cost();
    std::set<const PickupItemSetting*> offered{machine.RewardItem()->Setting};
    for (int reroll = 0; reroll < 3; ++reroll) {
        Press(machine.RerollButton->Button);
        offered.insert(machine.RewardItem()->Setting);
    }
    // The first prize and three rerolls make four different items, so nothing came up twice.
    EXPECT_EQ(offered.size(), 4U);
    // The price doubles with each purchase: 1 + 2 + 4 makes 7 times the first price.
    EXPECT_EQ(Coins(), 1000.0 - 7.0 * price);
    for (int reroll = 0; reroll < 200; ++reroll) {
        const PickupItemSetting* before = machine.RewardItem()->Setting;
        // Calling the reroll directly goes round the button, whose doubling price no purse could
        // follow for 200 rounds. Here an item may come back later, just not twice in a row.
        machine.RerollItem();
        ASSERT_NE(machine.RewardItem()->Setting, before);
    }
}

TEST_F(Arcade, ThePachinkoPrizeRidesInTheClawAndAlwaysComesDown) {
    int wins = 0;
    for (int drop = 0; drop < 24; ++drop) {
        // After a win the machine is no longer in play and the room is entered afresh; after a
        // miss the same machine is used again.
        if (!TheGame().PachinkoMachine->IsPlaying()) {
            Enter("pachinko");
        }
        PachinkoMachine& machine = *TheGame().PachinkoMachine;
        machine.StartGame();
        const Engine::EKey key = drop % 2 == 0 ? Engine::EKey::LeftArrow : Engine::EKey::RightArrow;
        Engine::InputFeed::SetKey(key, true);
        // Random steering times in alternating directions spread the drops over the board.
        Box.RunSeconds(Engine::Random::Shared().Range(0.2f, 2.0f));
        Engine::InputFeed::SetKey(key, false);
        // Checked before the drop: the prize must have followed the moving claw to within 0.4
        // units of its holding point.
        ASSERT_LT(glm::distance(machine.Item->PhysicsBody->Position(), machine.Claw->ItemPosition->Position()), 0.4f);
        machine.DropItem();
        // Well before the machine's own limit of 7 s of game time.
        ASSERT_TRUE(Box.RunUntil([&machine] { return machine.State != EPachinkoState::BallDrop; }, 5.0)) << drop;
        if (machine.CollectedItem) {
            ++wins;
            Box.Await("the prize", [] { return TheGame().InRewardPopup(); });
            Tap(Engine::EKey::X);
        }
    }
    // Over 24 drops there must be at least one win and at most 13, which keeps the board neither
    // hopeless nor generous.
    EXPECT_THAT(wins, testing::AllOf(testing::Gt(0), testing::Lt(14)));
}

TEST_F(Arcade, TheTumblerOffersWhatFellOutAndTopsUpForWhoeverLeaves) {
    for (const bool leaves : {false, false, false, true}) {
        Enter("tumbler");
        const TumblerMachine& machine = *TheGame().TumblerMachine;
        Box.Await("the drum", [&machine] { return machine.StartButton->IsActiveAndEnabled(); });
        // Before the drum turns, the reward list already names the items that would fill up an
        // empty result.
        const ItemList firstCandidates = machine.GetRewardItems();
        Press(leaves ? machine.LeaveButton : machine.StartButton);
        Box.Await("the offer", [] { return TheGame().InRewardPopup(); }, 20.0);
        EXPECT_EQ(machine.GetRewardItems().size(), 2U);
        EXPECT_EQ(machine.ItemLabel->Text(), leaves ? "0/2" : "2/2");
        // The comparison matters just in the round that leaves: the label shows 0/2 because
        // nothing fell out, yet both candidates are offered.
        EXPECT_TRUE(!leaves || machine.GetRewardItems() == firstCandidates);
        Tap(Engine::EKey::X);
    }
}

TEST_F(Arcade, ATumblerOffersNoMorePerksThanItHolds) {
    // A catalogue thick enough to ask for more choices than the drum holds.
    const std::shared_ptr<PickupItemData> catalogue = Playtest::Named<PickupItemSetting>("catalogue").GenerateData();
    // Raising the perk's first value to 10 brings the choice count to 12 once the perks are
    // updated. The assertion guards this, since the test proves nothing unless more is asked for
    // than the drum holds.
    catalogue->BaseValues.at(0).Value = 10.0;
    Game::Instance->AddNewPerk(catalogue);
    Game::UpdatePerks();
    ASSERT_EQ(TheRun().MaxPerkChoiceCount, 12);
    Enter("tumbler");
    const TumblerMachine& machine = *TheGame().TumblerMachine;
    Box.Await("the drum", [&machine] { return machine.StartButton->IsActiveAndEnabled(); });
    const ItemList candidates = machine.GetRewardItems();
    Press(machine.LeaveButton);
    Box.Await("the offer", [] { return TheGame().InRewardPopup(); }, 20.0);
    EXPECT_EQ(candidates.size(), 10U);
    // Ten candidates answer a request for twelve, and leaving offers exactly those, in the same
    // order.
    EXPECT_EQ(machine.GetRewardItems(), candidates);
}

}  // namespace
}  // namespace Gameplay
