/*
 * Photographs what is special to phones: steering and zooming by touch, the pachinko machine, and
 * the grids and popups when they are as full as they get. Each chapter starts a run, fills it
 * through the staging helpers and shoots, mostly once the screen has settled. Touches are fed in
 * as raw input and stay down until they are ended, so a finger's number can be used again only
 * after its touch is over.
 */
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/bot/hands/hands.h"
#include "playtest/harness/machine_staging.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/services/recycle_ui.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

using Engine::InputFeed;
using Engine::Screen;
using Engine::Vec2;
using Gameplay::Game;
using Platforms::Runtime;

/// More kinds than any grid has cells.
constexpr std::size_t kManyItems = 30;
// Inset on the left and on the right edge alike; top and bottom get none.
constexpr float kNotch = 100.0f;

// Chooses the drop button as the claw's touch input for the active settings, once the run has
// started.
Game& StartWithDropButton(Tour& tour) {
    Game& game = StartRun(tour);
    Runtime::Settings->ActiveSettings.ClawTouchInput = Platforms::ClawTouchInput::Button;
    return game;
}

// Names the first thirty normal combat items in the order of the content, or fewer if it holds
// fewer.
std::vector<std::string> ManyItems() {
    std::vector<std::string> names;
    for (const auto* item : Engine::Content().All<Gameplay::PickupItemSetting>()) {
        if (names.size() < kManyItems && item->Type == Gameplay::EPickupItemType::Combat &&
            item->Rarity == Gameplay::EItemRarity::Normal) {
            names.push_back(item->AssetName());
        }
    }
    return names;
}

// Two fingers around a point at 30% of the height move from 100 to 400 apart. They are still down
// on return, so a shot taken then shows the gesture in progress.
void Spread(Tour& tour) {
    const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.3f);
    InputFeed::BeginTouch(0, middle - Vec2(50.0f, 0.0f));
    InputFeed::BeginTouch(1, middle + Vec2(50.0f, 0.0f));
    // The touches need frames of their own before they move, or their start and their movement
    // would fall together.
    tour.RunFrames(2);
    InputFeed::MoveTouch(0, middle - Vec2(200.0f, 0.0f));
    InputFeed::MoveTouch(1, middle + Vec2(200.0f, 0.0f));
    tour.RunSeconds(1.0);
}

void VisitControls(Tour& tour) {
    // Only the long phones have a notch.
    if (Screen::Width() > 2 * Screen::Height()) {
        Screen::SetSafeInsets({kNotch, 0.0f}, {kNotch, 0.0f});
    }
    StartWithDropButton(tour);
    StartSparring(tour, {"normal"});
    const Vec2 thumb = Screen::Size() * Vec2(0.14f, 0.25f);
    InputFeed::BeginTouch(0, thumb);
    tour.RunFrames(2);
    InputFeed::MoveTouch(0, thumb + Vec2(80.0f, 0.0f));
    tour.ShootSettled("phone_steering");
    // Spread begins a touch with number 0 again, so this one has to end first.
    InputFeed::EndTouch(0);
    tour.RunSeconds(1.0);
    Spread(tour);
    tour.Shoot("phone_zoomed");
}

void VisitPachinko(Tour& tour) {
    const Game& game = StartWithDropButton(tour);
    EnterRoom(tour, Named<Gameplay::RoomSetting>("pachinko"));
    game.PachinkoMachine->StartGame();
    tour.RunSeconds(1.5);
    tour.Shoot("phone_pachinko");
}

void VisitFullDeck(Tour& tour) {
    Game& game = StartRun(tour);
    const std::unique_ptr<Hands> hands = Hands::For(tour);
    Give(ManyItems());
    hands->Press(game.BackpackButton);
    tour.ShootSettled("phone_full_deck");
    game.StartTask(game.ShowDeckAndStats());
    tour.RunSeconds(0.5);

    EnterRoom(tour, Named<Gameplay::RoomSetting>("recycler"));
    tour.RunSeconds(1.0);
    for (std::size_t moved = 0; moved < kManyItems; ++moved) {
        // Picks the first cell each time, counting on the next item to move up once one has gone
        // to the recycler.
        hands->Pick(*game.RecycleUI->Inventory, 0);
    }
    tour.ShootSettled("phone_full_recycler");
}

void VisitFullMachine(Tour& tour) {
    Game& game = StartRun(tour);
    StartSparring(tour, {"normal"});
    PourIn(tour, ManyItems());
    game.ClawMachineOverview->Show(true);
    tour.ShootSettled("phone_full_machine");
    // Hidden again so that it does not cover the rewards.
    game.ClawMachineOverview->Show(false);

    // Four items on offer, of which one may be picked, with a reroll cost of zero.
    game.StartTask(
        game.ShowRewardSelectionPopup(Gameplay::ERewardType::SpecificItem, 0.0, 1, game.GetRandomItemRewards(4)));
    tour.ShootSettled("phone_four_rewards");
}

const TourChapter kControls("phone_controls", VisitControls, EEdition::Phone);
const TourChapter kPachinko("phone_pachinko", VisitPachinko, EEdition::Phone);
const TourChapter kFullDeck("phone_full_deck", VisitFullDeck, EEdition::Phone);
const TourChapter kFullMachine("phone_full_machine", VisitFullMachine, EEdition::Phone);

}  // namespace
}  // namespace Playtest
