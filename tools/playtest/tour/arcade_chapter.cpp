/*
 * Photographs four gambling rooms, each in a fresh run, before, during or after a play. The visits
 * share `Arrive`, which starts the run, enters the room and takes the first picture; two of them
 * go through `ArriveAndListPrizes` to show the list of prizes as well. Each visit then starts its
 * machine and either waits for a state or lets a fixed time pass before the next picture.
 */
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/hud/overviews/item_overlay_display.h"

namespace Playtest {
namespace {

// `room` is both the asset's name and the picture's, so renaming the asset renames the picture.
const Gameplay::Game& Arrive(Tour& tour, const std::string& room) {
    const Gameplay::Game& game = StartRun(tour);
    EnterRoom(tour, Named<Gameplay::RoomSetting>(room));
    tour.RunSeconds(2.0);
    tour.Shoot(room);
    return game;
}

const Gameplay::Game& ArriveAndListPrizes(Tour& tour, const std::string& room) {
    const Gameplay::Game& game = Arrive(tour, room);
    game.ClawMachineOverview->Show(true);
    tour.ShootSettled(room + "_overview");
    // Closed again before returning, so that the list does not stay open in the pictures of the
    // game itself.
    game.ClawMachineOverview->Show(false);
    return game;
}

void VisitSlotMachine(Tour& tour) {
    Gameplay::SlotMachine& machine = *Arrive(tour, "slot_machine").SlotMachine;
    machine.StartGame();
    // 21 frames after the start, early enough to catch the reels turning.
    tour.RunSeconds(0.35);
    tour.Shoot("slot_machine_spinning");
    // Does more than look: it is asked before each frame, and starts another game whenever the
    // machine waits for a coin. Chance decides how many games that takes, hence the limit of 600 s
    // instead of 30.
    const auto hasWonAnItem = [&machine] {
        if (machine.State() == Gameplay::ESlotMachineState::WaitingForCoin) {
            machine.StartGame();
        }
        return !machine.GetRewardItems().empty();
    };
    tour.Await("a prize", hasWonAnItem, 600.0);
    tour.RunSeconds(0.7);
    tour.Shoot("slot_machine_prize");
}

void VisitLuckyWheel(Tour& tour) {
    Gameplay::LuckyWheel& wheel = *ArriveAndListPrizes(tour, "lucky_wheel").LuckyWheel;
    wheel.StartGame();
    // The list of rewards being filled stands for the wheel having stopped.
    tour.Await("the wheel to stop", [&wheel] { return !wheel.GetRewardItems().empty(); });
    tour.Shoot("lucky_wheel_prize");
}

void VisitPachinko(Tour& tour) {
    Gameplay::PachinkoMachine& machine = *ArriveAndListPrizes(tour, "pachinko").PachinkoMachine;
    machine.StartGame();
    tour.RunSeconds(0.5);
    tour.Shoot("pachinko_aiming");
    machine.DropItem();
    // Counted from the drop: 42 frames later the item should still be on its way down.
    tour.RunSeconds(0.7);
    tour.Shoot("pachinko_falling");
}

void VisitTumbler(Tour& tour) {
    Gameplay::TumblerMachine& machine = *Arrive(tour, "tumbler").TumblerMachine;
    machine.StartButtonClicked();
    tour.Await("the drum to stop", [&machine] { return !machine.IsPlaying(); }, 120.0);
    tour.Shoot("tumbler_stopped");
}

// Built during static initialization, before `main` runs. The common start of the names lets
// `--only arcade` select all four chapters.
const TourChapter kSlotMachine("arcade_slot_machine", VisitSlotMachine);
const TourChapter kLuckyWheel("arcade_lucky_wheel", VisitLuckyWheel);
const TourChapter kPachinko("arcade_pachinko", VisitPachinko);
const TourChapter kTumbler("arcade_tumbler", VisitTumbler);

}  // namespace
}  // namespace Playtest
