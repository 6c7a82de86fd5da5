/*
 * Stages a run at one stall per chapter, works the stall's UI with bot hands and photographs the
 * result. Each visitor starts with `ArriveAt`, which funds and equips the run before it enters the
 * room, and most then take the stall's UI from the `Game` it returns. The constants at the end
 * enrol the visitors as tour chapters.
 */
#include "gameplay/map/map_types.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "playtest/bot/hands/hands.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/items/item_deck_display.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/secret_boss_door_ui.h"
#include "ui/services/upgrade_ui.h"
#include "ui/widgets/choice_button.h"

namespace Playtest {
namespace {

using Gameplay::EMapTileType;
using Gameplay::Game;

// Currency, items and perks are handed out before `EnterRoom`, so the stall opens on a run that
// already holds them. With no `perks` argument, the last `Give` gets an empty list.
Game& ArriveAt(Tour& tour, EMapTileType stall, const std::vector<std::string>& perks = {}) {
    Game& game = StartRun(tour);
    game.AddCurrency(Platforms::Runtime::Configuration->MainCurrency, 60.0);
    Give({"oar", "anchor", "rubber_duck", "trident", "pop_bomb", "wasp"});
    Give({"tin_sword"}, true);
    Give(perks);
    EnterRoom(tour, stall);
    return game;
}

void VisitRecycler(Tour& tour) {
    const UI::RecycleUI& recycler = *ArriveAt(tour, EMapTileType::Shredder).RecycleUI;
    tour.Shoot("recycler_empty");
    const std::unique_ptr<Hands> hands = MakeGamepadHands(tour);
    // Cell 0 comes twice, so the second pick takes whatever that cell holds after the first.
    for (const int cell : {0, 0, 4}) {
        hands->Pick(*recycler.Inventory, cell);
    }
    tour.ShootSettled("recycler");
}

void VisitSmith(Tour& tour) {
    const UI::UpgradeUI& smith = *ArriveAt(tour, EMapTileType::UpgradeSmith).UpgradeUI;
    tour.Shoot("smith_empty");
    Hands::For(tour)->Pick(*smith.Inventory, 0);
    tour.ShootSettled("smith");
}

void VisitAlchemist(Tour& tour) {
    const UI::AlchemistUI& alchemist = *ArriveAt(tour, EMapTileType::Alchemist).AlchemistUI;
    MakeGamepadHands(tour)->Pick(*alchemist.Inventory, 5);
    tour.ShootSettled("alchemist");
}

void VisitFortuneTeller(Tour& tour) {
    const UI::FortuneTellerUI& teller = *ArriveAt(tour, EMapTileType::FortuneTeller).FortuneTellerUI;
    const std::unique_ptr<Hands> hands = Hands::For(tour);
    // The order matters: the offer is accepted, the question photographed and confirmed, and only
    // then are a card picked and taken.
    hands->Press(teller.ChoiceUI->AcceptChoice);
    tour.ShootSettled("fortune_question");
    hands->Press(teller.ChoiceUI->ConfirmButton);
    hands->Pick(*teller.FortuneCardList, 4);
    hands->Press(teller.TakeButton);
    // Adds to the half second inside `ShootSettled`, so the picture comes 1.3 seconds after the
    // take button is pressed.
    tour.RunSeconds(0.8);
    tour.ShootSettled("fortune_teller");
}

void VisitDoor(Tour& tour) {
    ArriveAt(tour, EMapTileType::KeeperLair, {"door_wheel", "door_fuse"});
    tour.Shoot("keeper_door");
}

// Constructing each constant puts its address in `TourChapter::All()`, in the order written here.
const TourChapter kRecycler("stall_recycler", VisitRecycler);
const TourChapter kSmith("stall_smith", VisitSmith);
const TourChapter kAlchemist("stall_alchemist", VisitAlchemist);
const TourChapter kFortuneTeller("stall_fortune_teller", VisitFortuneTeller);
const TourChapter kDoor("stall_door", VisitDoor);

}  // namespace
}  // namespace Playtest
