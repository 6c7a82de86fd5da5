/*
 * Photographs the screens that surround a run: the turn banner, the overviews of machine and
 * combat, item and enemy details, the pause screen, and the end of a run won or lost. Each chapter
 * brings its run to the state it needs by writing to the game's data or by starting a screen's
 * task directly, then presses real buttons from there. Await and the bot are used where the moment
 * depends on the game's progress, and fixed waits where a known time is enough.
 */
#include "engine/ui/canvas_group.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/map/map_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/services/review/review_popup.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/hud/stage_change_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/game_over_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/pause_screen.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/item_detail_popup.h"
#include "ui/popups/run_end_screen.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

using Gameplay::Game;
using Platforms::Runtime;

/// Long enough for the notices of what a win unlocks to clear the screen.
constexpr double kNoticeSeconds = 6.0;

// Gives each effect the same amount, 3, with the combatant as its own source. The effects are run
// to the end one by one, so they are in place when this returns.
void Afflict(Gameplay::Combatant& combatant, const std::vector<std::string>& effects) {
    for (const std::string& name : effects) {
        const auto* effect = &Named<Gameplay::StatusEffectSetting>(name);
        Engine::RunSynchronously(combatant.ApplyStatusEffect(
            {.Source = &combatant, .StatusEffect = effect, .Amount = 3.0}, Engine::Random::Shared()));
    }
}

void VisitOverviews(Tour& tour) {
    const Game& game = StartRun(tour);
    const std::unique_ptr<Hands> hands = Hands::For(tour);
    Give({"oar", "anchor", "trident", "pop_bomb"});
    EnterRoom(tour, Gameplay::EMapTileType::Fight, {"clown", "ghost"});
    // Waits for full opacity, since the moment at which the banner appears depends on how long the
    // room takes to start.
    tour.Await("the banner", [&game] { return game.StageChange->Canvas->Alpha == 1.0f; });
    tour.RunSeconds(0.2);
    tour.Shoot("turn_banner");
    // Lets the banner go and the turn begin before the overview button is pressed.
    tour.RunSeconds(5.0);

    hands->Press(game.ClawMachineOverviewButton);
    hands->Pick(*game.ClawMachineOverview->Items, 1);
    tour.ShootSettled("machine_overview");
    // Closed before the combat overview is opened from its own button.
    game.ClawMachineOverview->Show(false);

    game.Data->Fighter->Block = 7.0;
    Afflict(*game.Dungeon->Fighter, {"poison", "soaked", "dodge"});
    tour.RunSeconds(1.0);
    hands->Press(game.DungeonOverviewButton);
    tour.ShootSettled("combat_overview_fighter");
    // The overview opens on the fighter, and one step to the right leads to an enemy.
    game.DungeonOverview->NavigateRight();
    tour.ShootSettled("combat_overview_enemy");
}

// Shows the machine overview with far more items than usual, first while its list is still loading
// and then complete.
void VisitCrowdedOverview(Tour& tour) {
    constexpr int kExtraItems = 110;
    const Game& game = StartRun(tour);
    EnterRoom(tour, Gameplay::EMapTileType::Fight);
    // Started and not awaited, because the items need the tour's time to arrive.
    game.ClawMachine->StartTask(game.ClawMachine->AddRandomItems(kExtraItems, Engine::Random::Shared(), 0.0f, false));
    // The count must exceed 110, so at least 111 items are in the machine before the chapter goes
    // on; the seconds after it let the pile come to rest.
    tour.Await("the pile", [&game] { return std::ssize(game.ClawMachine->CurrentItems) > kExtraItems; });
    tour.RunSeconds(3.0);
    game.ClawMachineOverview->Show(true);
    // Only three frames, to catch the overview before its items are all there. A longer wait here
    // would lose the loading picture.
    tour.RunFrames(3);
    tour.Shoot("machine_overview_loading");
    tour.RunSeconds(1.0);
    Hands::For(tour)->Pick(*game.ClawMachineOverview->Items, 4);
    tour.ShootSettled("machine_overview_crowded");
}

void VisitDetailsAndPause(Tour& tour) {
    const Game& game = StartRun(tour);
    // The details popup belongs to the runtime and not to the run, and the same one is filled
    // twice, first with an item and then with an enemy.
    UI::ItemDetailPopup& details = *Runtime::Instance->ItemDetails;
    details.Init(Named<Gameplay::PickupItemSetting>("prize_bell").GenerateData(), true);
    tour.ShootSettled("item_details");
    details.Init(&Named<Gameplay::EnemySetting>("popcorn"), nullptr);
    tour.ShootSettled("enemy_details");
    // Out of the way before the exit button beneath it is pressed.
    details.Show(false);
    tour.RunSeconds(0.5);

    const std::unique_ptr<Hands> hands = Hands::For(tour);
    hands->Press(game.ExitButton);
    tour.ShootSettled("pause");
    hands->Press(game.PauseScreen->RestartRun);
    tour.ShootSettled("pause_restart");
}

void VisitEndings(Tour& tour) {
    Game& game = StartRun(tour);
    const std::unique_ptr<Hands> hands = Hands::For(tour);
    Give({"oar", "anchor", "rubber_duck", "trident", "pop_bomb", "wasp", "smith_coupon", "card_eye", "fox_paw"});
    // The floor is set before the end screen is started, so that the screen finds a run that has
    // reached the last floor.
    game.Data->MapData->Floor = Runtime::Configuration->EndFloor;
    // ShowAndWait lasts until the player leaves the screen, so it runs as a task while the video
    // is skipped and the exit pressed below.
    game.StartTask(game.RunEndScreen->ShowAndWait(game.Data->Fighter));
    tour.RunSeconds(2.0);
    tour.Shoot("video");
    hands->Press(game.VideoPlayer->SkipButton);
    tour.RunSeconds(kNoticeSeconds);
    tour.Shoot("run_end");
    hands->Press(game.RunEndScreen->ExitButton);

    // Shown by hand, since the run was not played to its end.
    game.GameOverScreen->Show();
    tour.RunSeconds(kNoticeSeconds);
    // The review popup is not in every scene, so finding none is fine; if there is one, it is
    // hidden so that it does not cover the picture.
    if (auto* review = Engine::FindFirst<Mobile::ReviewPopup>()) {
        review->Show(false, false);
    }
    tour.ShootSettled("game_over");
    hands->Press(game.GameOverScreen->StatsButton);
    tour.ShootSettled("game_over_statistics");
}

void VisitDefeat(Tour& tour) {
    const Game& game = StartRun(tour, "otter", 3);
    EnterRoom(tour, Gameplay::EMapTileType::Fight);
    // Writing the health does not show the game over screen by itself. The bot plays on until the
    // game notices, and stops once the screen's content is active.
    game.Data->Fighter->Health = 0.0;
    Bot(tour).PlayUntil([&game] { return game.GameOverScreen->Content->IsActiveInHierarchy(); });
    tour.ShootSettled("game_over_lost");
}

const TourChapter kDefeat("run_defeat", VisitDefeat);
const TourChapter kOverviews("run_overviews", VisitOverviews);
const TourChapter kCrowdedOverview("run_crowded_overview", VisitCrowdedOverview);
const TourChapter kDetailsAndPause("run_details_and_pause", VisitDetailsAndPause);
const TourChapter kEndings("run_endings", VisitEndings);

}  // namespace
}  // namespace Playtest
