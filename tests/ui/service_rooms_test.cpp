/*
 * Plays the service rooms of a run through their own screens and checks what a visit costs and
 * leaves behind. The fixture puts round prices into a copy of the configuration, sets the deck and
 * the balance, and enters the room. Mouse or gamepad hands, or a bot, then work the stall, and the
 * outcome is read mainly from the shared run. A hand's press returns false when the button did not
 * take it, and many checks rest on that.
 */
#include "engine/ui/image.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/npcs/npc_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "support/scene_test.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/menus/pause_screen.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/material_chooser.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/services/upgrade_ui.h"
#include "ui/view/animated_character.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/choice_button.h"

namespace {

using Gameplay::EMapTileType;
using Platforms::InputActionIds;
using Platforms::Runtime;
using Playtest::Give;
using Playtest::Named;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// A shred costs 12, an upgrade 20 and a transmutation 10, whatever the game's balance.
class ServiceRoomTest : public SceneTest {
protected:
    // Rules is already a copy of the current configuration when this body runs, so the original
    // keeps its prices. The exact balances below need costs that stay at the figures set here.
    // From the last line on, the game reads the copy.
    ServiceRoomTest() {
        Rules.ScalingMultiplier = 0.0f;
        Rules.RecycleCost = 12.0f;
        Rules.UpgradeCost = 20.0f;
        Rules.TransmutationCost = 10.0f;
        Runtime::Configuration = &Rules;
    }
    // The copy dies with the fixture, so the static pointer must go back to the runtime's own
    // configuration or it would dangle.
    ~ServiceRoomTest() override { Runtime::Configuration = Runtime::Instance->ActiveConfiguration; }

    // The room is entered last, so that the stall opens with the new deck and balance. Only items
    // are cleared; perks the run already has stay, so a test that counts perks must take the
    // number beforehand.
    void Arrive(EMapTileType room, double coins, const std::vector<std::string>& belongings) {
        TheRun().Items.clear();
        TheRun().Currencies[Rules.MainCurrency] = coins;
        Give(belongings);
        Playtest::EnterRoom(Box, room);
    }

    void AwaitMap() {
        Box.Await("the map", [] { return TheGame().Map->IsChoosing(); });
    }

    double Coins() const { return TheGame().GetCurrency(Rules.MainCurrency); }

    // Keeps the list order and marks upgraded items with a plus, as in tin_sword+, so one matcher
    // covers both.
    static std::vector<std::string> Ids(const Gameplay::ItemList& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) {
            ids.push_back(item->Setting->PersistentId + (item->HasBeenUpgraded ? "+" : ""));
        }
        return ids;
    }

    static bool OwnsPerk(std::string_view id) {
        return TheRun().FindPerk(&Named<Gameplay::PickupItemSetting>(id)) != nullptr;
    }

    Gameplay::GameConfiguration Rules = *Runtime::Configuration;
    std::unique_ptr<Playtest::Hands> Hand = Playtest::MakeMouseHands(Box);
};

class ServiceByDeviceTest : public ServiceRoomTest, public ::testing::WithParamInterface<bool> {
protected:
    ServiceByDeviceTest() {
        if (GetParam()) {
            Hand = Playtest::MakeGamepadHands(Box);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, ServiceByDeviceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Gamepad" : "Mouse"; });

// Identical items share a cell, so picks 0, 0 and 1 take two tin swords and the oar. The two
// coupons cover the first two and the third costs 12, which turns 30 coins into 18. The last sword
// stays with the anchor and the trident.
TEST_P(ServiceByDeviceTest, RecyclerChargesForWhatCouponsDoNotCoverAndKeepsWhatIsNotShredded) {
    Arrive(EMapTileType::Shredder, 30.0,
           {"tin_sword", "tin_sword", "tin_sword", "oar", "anchor", "trident", "shredder_coupon", "shredder_coupon"});
    const UI::RecycleUI& recycler = *TheGame().RecycleUI;
    std::vector<double> prices;
    for (const int cell : {0, 0, 1}) {
        ASSERT_TRUE(Hand->Pick(*recycler.Inventory, cell));
        prices.push_back(recycler.RecycleButton->Cost());
    }
    EXPECT_THAT(prices, ElementsAre(0.0, 0.0, 12.0));
    ASSERT_TRUE(Hand->Press(recycler.RecycleButton->Button));
    EXPECT_EQ(Coins(), 18.0);
    EXPECT_THAT(Ids(TheRun().Items), ElementsAre("tin_sword", "anchor", "trident"));

    // The coupons are spent, so two more cost 24, which is out of reach until one is taken back.
    Hand->Pick(*recycler.Inventory, 0);
    // The last sword's cell is gone after the first pick, so the same index now takes a different
    // item.
    Hand->Pick(*recycler.Inventory, 0);
    EXPECT_EQ(recycler.RecycleButton->Cost(), 24.0);
    EXPECT_FALSE(Hand->Press(recycler.RecycleButton->Button));
    Hand->Trigger(InputActionIds::SelectRightItemList);
    // Picking from the recycler's own list gives an item back and lowers the price at once, to one
    // shred.
    ASSERT_TRUE(Hand->Pick(*recycler.Recycler, 1));
    EXPECT_EQ(recycler.RecycleButton->Cost(), 12.0);

    // Finishing neither shreds nor charges for what is still in the recycler. The order is left
    // open, as a returned item may have changed place.
    Hand->Press(recycler.FinishButton);
    AwaitMap();
    EXPECT_EQ(Coins(), 18.0);
    EXPECT_THAT(Ids(TheRun().Items), UnorderedElementsAre("tin_sword", "anchor", "trident"));
}

// An upgraded item goes to the end of the deck, so cell 0 yields a sword, the other sword and then
// the bell. The coupon pays for the first, the second costs 20 and the epic bell 40, so the
// balance runs 70, 50, 10.
TEST_P(ServiceByDeviceTest, SmithSpendsCouponsFirstAndChargesDoubleForEpicItems) {
    ASSERT_EQ(Named<Gameplay::PickupItemSetting>("prize_bell").Rarity, Gameplay::EItemRarity::Epic);
    Arrive(EMapTileType::UpgradeSmith, 70.0, {"tin_sword", "tin_sword", "prize_bell", "oar", "smith_coupon"});
    const UI::UpgradeUI& smith = *TheGame().UpgradeUI;
    const Gameplay::EItemTag tag = Named<Gameplay::PickupItemSetting>("tin_sword").Tags.at(0);
    const int tasteBefore = TheRun().ItemTags.GetOr(tag);
    std::vector<double> balances;
    for (int upgrade = 0; upgrade < 3; ++upgrade) {
        ASSERT_TRUE(Hand->Pick(*smith.Inventory, 0));
        ASSERT_TRUE(Hand->Press(smith.UpgradeButton->Button));
        balances.push_back(Coins());
        if (upgrade == 0) {
            EXPECT_EQ(TheRun().ItemTags.GetOr(tag), tasteBefore + 2);
        }
    }
    EXPECT_THAT(balances, ElementsAre(70.0, 50.0, 10.0));
    EXPECT_THAT(Ids(TheRun().Items), ElementsAre("oar", "tin_sword+", "tin_sword+", "prize_bell+"));

    // Only the oar is still plain, and it now heads the deck. Adding 10 to the remaining 10 meets
    // its price exactly, which is enough.
    Hand->Pick(*smith.Inventory, 0);
    EXPECT_FALSE(Hand->Press(smith.UpgradeButton->Button)) << "20 is more than is left";
    TheGame().AddCurrency(Rules.MainCurrency, 10.0);
    Box.RunFrames();
    // Three of the four items are upgraded here; the achievement waits for the last one.
    EXPECT_TRUE(Rules.AchievementSetting->Tinker->IsLocked());
    ASSERT_TRUE(Hand->Press(smith.UpgradeButton->Button));
    EXPECT_FALSE(Rules.AchievementSetting->Tinker->IsLocked());

    Hand->Pick(*smith.Inventory, 0);
    EXPECT_FALSE(smith.UpgradePreviewParent->IsActiveSelf()) << "an upgraded item has no next form";
}

TEST_P(ServiceByDeviceTest, AlchemistChangesOneItemOfAStackAndCanChangeItBack) {
    Arrive(EMapTileType::Alchemist, 15.0, {"tin_sword", "tin_sword", "alchemist_coupon"});
    const UI::AlchemistUI& alchemist = *TheGame().AlchemistUI;
    const UI::MaterialChooser& chooser = *alchemist.MaterialChooser;
    const Gameplay::ItemMaterialSetting* own = TheRun().Items[0]->Material;
    ASSERT_TRUE(Hand->Pick(*alchemist.Inventory, 0));
    const Gameplay::ItemMaterialSetting* first = chooser.GetSelectedMaterial();
    // The item's own material is left out, so of N materials N - 1 are on offer and as many
    // presses lead back to the first. With four materials that is three presses.
    for (std::size_t step = 1; step < Rules.ItemMaterials.size(); ++step) {
        EXPECT_NE(chooser.GetSelectedMaterial(), own);
        Hand->Press(chooser.LeftButton);
    }
    EXPECT_EQ(chooser.GetSelectedMaterial(), first) << "the other materials go round";

    Hand->Press(chooser.RightButton);
    const Gameplay::ItemMaterialSetting* target = chooser.GetSelectedMaterial();
    // The coupon pays, so the coins stay. One sword leaves the stack and goes behind the other,
    // which keeps its material.
    ASSERT_TRUE(Hand->Press(alchemist.TransmuteButton->Button));
    EXPECT_EQ(Coins(), 15.0);
    ASSERT_EQ(TheRun().Items.size(), 2u);
    EXPECT_EQ(TheRun().Items[0]->Material, own);
    EXPECT_EQ(TheRun().Items[1]->Material, target);

    Hand->Pick(*alchemist.Inventory, 1);
    // The original material is on offer again, now that the sword has another. The step limit
    // keeps the search from running forever if it is not found.
    for (std::size_t step = 0; step < Rules.ItemMaterials.size() && chooser.GetSelectedMaterial() != own; ++step) {
        Hand->Press(chooser.RightButton);
    }
    // No coupon is left, so 10 of the 15 coins go. Changing back clears the transmuted state,
    // which leaves nothing in the deck to count towards the achievement.
    ASSERT_TRUE(Hand->Press(alchemist.TransmuteButton->Button));
    EXPECT_EQ(Coins(), 5.0);
    EXPECT_FALSE(TheRun().Items[1]->HasBeenTransmuted());
    EXPECT_TRUE(Rules.AchievementSetting->Transmuter->IsLocked());
}

// No coins are needed, since nothing is transmuted here. Wood is chosen for the sword, carries
// over to the shield and must give way at the oar, which is wooden itself.
TEST_F(ServiceRoomTest, TheAlchemistKeepsTheChosenMaterialForTheNextItemUnlessItIsThatItemsOwn) {
    Arrive(EMapTileType::Alchemist, 0.0, {"tin_sword", "star_shield", "oar"});
    const UI::AlchemistUI& alchemist = *TheGame().AlchemistUI;
    UI::MaterialChooser& chooser = *alchemist.MaterialChooser;
    const auto* wood = &Named<Gameplay::ItemMaterialSetting>("wood");
    ASSERT_TRUE(Hand->Pick(*alchemist.Inventory, 0));
    for (std::size_t step = 0; step < Rules.ItemMaterials.size() && chooser.GetSelectedMaterial() != wood; ++step) {
        Hand->Press(chooser.RightButton);
    }
    ASSERT_EQ(chooser.GetSelectedMaterial(), wood);
    ASSERT_TRUE(Hand->Pick(*alchemist.Inventory, 1));
    ASSERT_NE(alchemist.BeforeItem->Item->Material, wood);
    EXPECT_EQ(chooser.GetSelectedMaterial(), wood);
    EXPECT_EQ(alchemist.AfterItem->Item->Material, wood);
    ASSERT_TRUE(Hand->Pick(*alchemist.Inventory, 2));
    ASSERT_EQ(alchemist.BeforeItem->Item->Material, wood);
    // The fallback is the first configured material that is not the item's own, hence the
    // configured list without wood.
    std::vector<const Gameplay::ItemMaterialSetting*> others = Rules.ItemMaterials;
    std::erase(others, wood);
    EXPECT_EQ(chooser.GetSelectedMaterial(), others.front());

    chooser.Init({wood}, nullptr);
    EXPECT_FALSE(chooser.LeftButton->Owner().IsActiveSelf() || chooser.RightButton->Owner().IsActiveSelf());
}

TEST_P(ServiceByDeviceTest, FortuneTellerAsksOnceAndHandsOverTheCardThatWasTaken) {
    Arrive(EMapTileType::FortuneTeller, 0.0, {"oar"});
    UI::FortuneTellerUI& teller = *TheGame().FortuneTellerUI;
    EXPECT_FALSE(Hand->Press(teller.ChoiceUI->ConfirmButton));
    // The last answer counts: accepting after declining still brings the tokens.
    ASSERT_TRUE(Hand->Press(teller.ChoiceUI->DeclineChoice));
    ASSERT_TRUE(Hand->Press(teller.ChoiceUI->AcceptChoice));
    ASSERT_TRUE(Hand->Press(teller.ChoiceUI->ConfirmButton));
    EXPECT_TRUE(TheRun().HasFortuneTokens);

    const std::vector<std::string> offer = Ids(teller.AvailableFortuneCards);
    ASSERT_TRUE(Hand->Pick(*teller.FortuneCardList, 4));
    ASSERT_TRUE(Hand->Press(teller.TakeButton));
    // Once a card is taken, leaving early is refused, and a second take with an emptied selection
    // must not lose it: the fifth card still has to arrive.
    EXPECT_FALSE(Hand->Press(teller.FinishButton));
    teller.SelectionGroup->SetSelectedItem(nullptr);
    Box.RunFrames();
    Hand->Press(teller.TakeButton);
    Playtest::Bot(Box).PlayUntil([] { return TheGame().Map->IsChoosing(); });
    EXPECT_TRUE(OwnsPerk(offer[4]));

    Playtest::EnterRoom(Box, EMapTileType::FortuneTeller);
    // A later visit skips the question and shows the same cards in another order, the taken one
    // included.
    EXPECT_FALSE(teller.ChoiceUI->Owner().IsActiveSelf());
    EXPECT_NE(Ids(teller.AvailableFortuneCards), offer);
    EXPECT_THAT(Ids(teller.AvailableFortuneCards), ::testing::UnorderedElementsAreArray(offer));
}

TEST_F(ServiceRoomTest, DecliningTheTokensGivesThePerkAndNoCard) {
    Arrive(EMapTileType::FortuneTeller, 0.0, {"oar"});
    const UI::FortuneTellerUI& teller = *TheGame().FortuneTellerUI;
    const std::size_t perks = TheRun().Perks.size();
    Hand->Press(teller.ChoiceUI->DeclineChoice);
    Hand->Press(teller.ChoiceUI->ConfirmButton);
    // Selection and button are forced, since a declined offer must give no card even when a submit
    // gets through. The perk count may rise by one only, for no_token_perk.
    teller.SelectionGroup->SetSelectedItem(teller.FortuneCardList->Items[0]);
    teller.TakeButton->Interactable = true;
    teller.TakeButton->OnSubmit();
    AwaitMap();
    EXPECT_FALSE(TheRun().HasFortuneTokens);
    EXPECT_TRUE(OwnsPerk("no_token_perk"));
    EXPECT_EQ(TheRun().Perks.size(), perks + 1);
}

TEST_F(ServiceRoomTest, TheSeerIsAskedByHerStandIn) {
    const UI::FortuneTellerChoiceUI& question = *TheGame().FortuneTellerUI->ChoiceUI;
    TheRun().Fighter->Setting = question.SeerCharacter;
    Arrive(EMapTileType::FortuneTeller, 0.0, {"oar"});
    EXPECT_EQ(question.Seer->Owner().Get<Engine::Image>()->Sprite(), question.StandinNPC->DefaultSprite);
    EXPECT_FLOAT_EQ(question.Seer->Owner().LocalPosition().y, question.StandinYPosition);
}

TEST_F(ServiceRoomTest, ShreddingTheWholeDeckWinsBothHostsOver) {
    Arrive(EMapTileType::Shredder, 12.0, {"oar"});
    // The 12 coins pay for exactly one shred. An empty deck holds nothing that lacks an upgrade or
    // a transmutation, so both achievements unlock without a visit to either host.
    Hand->Pick(*TheGame().RecycleUI->Inventory, 0);
    Hand->Press(TheGame().RecycleUI->RecycleButton->Button);
    EXPECT_TRUE(TheRun().Items.empty());
    EXPECT_FALSE(Rules.AchievementSetting->Tinker->IsLocked());
    EXPECT_FALSE(Rules.AchievementSetting->Transmuter->IsLocked());
}

TEST_F(ServiceRoomTest, TheGamepadDoesNotWorkAStallThroughThePauseScreen) {
    Hand = Playtest::MakeGamepadHands(Box);
    Arrive(EMapTileType::Shredder, 50.0, {"oar", "anchor", "trident"});
    const UI::RecycleUI& recycler = *TheGame().RecycleUI;
    Hand->Pick(*recycler.Inventory, 0);
    Hand->Trigger(InputActionIds::OpenPauseMenu);
    // This action comes while the pause screen is open and must not reach the stall. In the second
    // round cancel closes the pause screen, and the same press must not finish the stall as well.
    Hand->Trigger(InputActionIds::ShredButton);
    ASSERT_TRUE(Hand->Press(TheGame().PauseScreen->ResumeButton));
    Box.RunSeconds(0.2);
    Hand->Trigger(InputActionIds::OpenPauseMenu);
    Hand->Trigger(InputActionIds::UICancel);
    Box.RunSeconds(1.0);
    EXPECT_FALSE(TheGame().PauseScreen->IsShown());
    EXPECT_TRUE(recycler.IsActiveAndEnabled());
    EXPECT_EQ(recycler.GetRecycleItemCount(), 1);
    EXPECT_EQ(Coins(), 50.0);
}

TEST_P(ServiceByDeviceTest, NoHandPressesAStallButtonThatThePauseScreenCovers) {
    Arrive(EMapTileType::Shredder, 50.0, {"oar", "anchor", "trident"});
    const UI::RecycleUI& recycler = *TheGame().RecycleUI;
    ASSERT_TRUE(Hand->Pick(*recycler.Inventory, 0));
    Hand->Trigger(InputActionIds::OpenPauseMenu);
    ASSERT_TRUE(TheGame().PauseScreen->IsShown());
    // With 50 coins against a price of 12 the button stays enabled, so the refusals below do not
    // come from the price.
    ASSERT_TRUE(recycler.RecycleButton->Button->IsInteractable()) << "only covered, not locked";

    EXPECT_FALSE(Hand->Press(recycler.RecycleButton->Button));
    EXPECT_FALSE(Hand->Press(recycler.FinishButton));
    EXPECT_TRUE(TheGame().PauseScreen->IsShown());
    EXPECT_EQ(recycler.GetRecycleItemCount(), 1);
    EXPECT_EQ(Coins(), 50.0);
}

TEST_P(ServiceByDeviceTest, DoorStaysShutToTwoPartsAndTakesAllOfFour) {
    Arrive(EMapTileType::KeeperLair, 0.0, {"oar", "door_wheel", "door_fuse"});
    const UI::SecretBossDoorUI& door = *TheGame().SecretBossDoorUI;
    EXPECT_FALSE(Hand->Press(door.EnterDoorButton));
    ASSERT_TRUE(Hand->Press(door.LeaveButton));
    AwaitMap();
    EXPECT_TRUE(OwnsPerk("door_wheel"));

    Give({"door_crank"});
    // Give brings one crank and this adds another, making four parts of three kinds. The door must
    // take the spare too, as OwnsPerk would still find one that was left.
    TheRun().AddNewPerk(Named<Gameplay::PickupItemSetting>("door_crank").GenerateData(), true);
    Playtest::EnterRoom(Box, EMapTileType::KeeperLair);
    ASSERT_TRUE(Hand->Press(door.EnterDoorButton));
    EXPECT_TRUE(TheRun().HasEnteredSecretRoom);
    EXPECT_FALSE(OwnsPerk("door_wheel") || OwnsPerk("door_fuse") || OwnsPerk("door_crank"));
}

TEST_F(ServiceRoomTest, TheBotFishesOutTheDoorPartsOpensTheDoorAndBeatsTheKeeper) {
    constexpr int kMostVisits = 20;
    Playtest::Bot bot(Box);
    const auto isOnMap = [] { return TheGame().Map->IsChoosing(); };
    const auto hasAllParts = [] { return OwnsPerk("door_wheel") && OwnsPerk("door_fuse") && OwnsPerk("door_crank"); };
    // The same room is entered until all three parts have turned up. The limit turns bad luck into
    // a failed assertion instead of an endless loop.
    for (int visit = 0; visit < kMostVisits && !hasAllParts(); ++visit) {
        Playtest::EnterRoom(Box, Named<Gameplay::RoomSetting>("deep_first_aid"));
        bot.PlayUntil(isOnMap);
    }
    ASSERT_TRUE(hasAllParts());

    Playtest::EnterRoom(Box, EMapTileType::KeeperLair);
    bot.PlayUntil([] { return !TheGame().Dungeon->Enemies.empty(); });
    EXPECT_TRUE(Gameplay::Game::GetCurrentRoom()->IsKeeperFight);
    EXPECT_TRUE(Rules.AchievementSetting->Keeper->IsLocked());

    // A first floor's deck is no match for him.
    Box.OnFrame.Subscribe(this, [] {
        // Set again in every frame, so that damage taken in one does not add up over the fight.
        TheRun().Fighter->Health = TheRun().Fighter->MaxHealth = 1000.0;
        TheRun().Fighter->Strength = 200.0;
    });
    bot.PlayUntil(isOnMap);
    Box.OnFrame.Unsubscribe(this);
    EXPECT_FALSE(Rules.AchievementSetting->Keeper->IsLocked());
}

}  // namespace
