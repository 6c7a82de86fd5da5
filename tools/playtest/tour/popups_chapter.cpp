/*
 * Photographs the reward choices, the deck with its statistics, and the popup for an automatic
 * restart. Popups that wait for the player are started as tasks on the game, so the chapter can go
 * on, act on them and shoot while they are open. Rewards are closed through their own buttons
 * before the next offer is made.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/items/item_deck_display.h"
#include "ui/popups/automatic_restart_popup.h"
#include "ui/tabs/item_reward_display.h"
#include "ui/tabs/item_reward_selection_tab.h"

namespace Playtest {
namespace {

using Engine::InputFeed;
using Gameplay::ERewardType;

constexpr double kSettleTime = 0.5;
constexpr double kRerollCost = 5.0;

// Clicks through the input feed at the middle of the target, then waits for the popup to react.
void Click(Tour& tour, const Engine::Component& target) {
    InputFeed::Click(Engine::RectOf(target).ScreenRect().Center());
    tour.RunSeconds(kSettleTime);
}

// The popup's task ends only with the player's choice, so it is started and not awaited; the wait
// gives the tab time to appear before it is looked up. Close one offer before making the next, or
// the lookup may find the old tab.
UI::ItemRewardSelectionTab& Offer(Tour& tour, ERewardType type, int pickCount, const Gameplay::ItemList& items = {}) {
    Gameplay::Game& game = *Gameplay::Game::Instance;
    game.StartTask(game.ShowRewardSelectionPopup(type, kRerollCost, pickCount, items));
    tour.RunSeconds(kSettleTime);
    return *Engine::FindFirst<UI::ItemRewardSelectionTab>();
}

void VisitRewards(Tour& tour) {
    StartRun(tour);
    const UI::ItemRewardSelectionTab& items = Offer(tour, ERewardType::RandomItem, 1);
    Click(tour, *items.Cards().at(1));
    tour.Shoot("reward_items");
    Click(tour, *items.TakeButton);

    const Gameplay::ItemList gifts{Named<Gameplay::PickupItemSetting>("wasp").GenerateData(),
                                   Named<Gameplay::PickupItemSetting>("card_eye").GenerateData(),
                                   Named<Gameplay::PickupItemSetting>("fox_paw").GenerateData()};
    // Two of the three gifts may be picked. Only one is chosen, so the picture shows a choice half
    // made.
    const UI::ItemRewardSelectionTab& several = Offer(tour, ERewardType::SpecificItem, 2, gifts);
    Click(tour, *several.Cards().at(0));
    tour.Shoot("reward_several");
    Click(tour, *several.SkipButton);

    // The gamepad is connected and used before the offer opens, so that the popup appears with the
    // gamepad as the latest input.
    InputFeed::TapGamepadButton(InputFeed::ConnectGamepad(), Engine::EGamepadElement::LeftStick);
    tour.RunSeconds(kSettleTime);
    Offer(tour, ERewardType::RandomRareItem, 1);
    tour.Shoot("reward_gamepad");
}

void VisitDeck(Tour& tour) {
    Gameplay::Game& game = StartRun(tour);
    Give({"oar", "anchor", "rubber_duck", "trident", "pop_bomb", "wasp"});
    Give({"tin_sword"}, true);
    Click(tour, *game.BackpackButton);
    // The second item is picked, so the deck needs at least two.
    Click(tour, *game.PopupWindow->Owner().GetInChildren<UI::ItemDeckDisplay>()->Items.at(1));
    tour.Shoot("deck");
    Click(tour, *game.PopupWindow->Tabs.at(1).TabButton);
    tour.Shoot("statistics");
    game.StartTask(game.ShowDeckAndStats());
    tour.RunSeconds(kSettleTime);

    game.AutomaticRestartPopup->Show(true);
    tour.RunSeconds(kSettleTime);
    tour.Shoot("automatic_restart");
}

const TourChapter kRewards("rewards", VisitRewards);
const TourChapter kDeck("deck", VisitDeck);

}  // namespace
}  // namespace Playtest
