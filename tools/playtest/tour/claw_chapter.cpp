/*
 * Takes pictures of the claw machine at work: each kind of claw in action, the liquids, the item
 * effects, an enemy's grab and the rooms with prize machines. The chapters start a run, stage the
 * scene with the harness and shoot after a fixed time or on an event. Only the claws are played by
 * the bot, so their picture is taken from a frame callback while the bot is in control.
 */
#include <array>

#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/harness/machine_staging.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"

namespace Playtest {
namespace {

using Gameplay::ClawMachine;

// The time is in played seconds, counted from the moment the claw is dropped, and each claw has
// its own because they do not work at the same pace.
struct ClawScene {
    const char* Claw;
    double SecondsAfterDrop;
};

constexpr std::array kClawScenes{
    ClawScene{"normal", 3.4},      ClawScene{"magnet", 3.2},       ClawScene{"tentacle", 3.9},
    ClawScene{"harpoon", 0.9},     ClawScene{"anti_gravity", 1.8}, ClawScene{"slingshot", 0.6},
    ClawScene{"sticky_cane", 3.9}, ClawScene{"propeller", 1.5},
};

/// Shoots from within the frame loop, because the bot keeps its hands on some claws while they work.
void ShowClaw(Tour& tour, const ClawScene& scene) {
    // A fresh run for each claw, with the claw to be shown first in the list, since the first is
    // the one made ready.
    StartRun(tour);
    StartSparring(tour, {scene.Claw, "normal", "magnet"});
    const std::string name = std::string("claw_") + scene.Claw;
    tour.RunSeconds(0.5);
    tour.Shoot(name + "_ready");
    std::optional<double> due;
    bool isShot = false;
    // `due` stays empty until a drop. If the clock reads 20.0 when the normal claw is dropped, the
    // picture falls due at 23.4; another drop before that would move it.
    ClawMachine::ClawDropped.Subscribe(&tour, [&] { due = tour.Seconds() + scene.SecondsAfterDrop; });
    tour.OnFrame.Subscribe(&tour, [&] {
        // `exchange` sets the flag in the very test that reads it, so just one frame takes the
        // picture although all later ones pass the time check.
        if (due && tour.Seconds() >= *due && !std::exchange(isShot, true)) {
            tour.Shoot(name);
        }
    });
    Bot(tour).PlayUntil([&isShot] { return isShot; });
    // Both callbacks refer to locals of this function, and `ClawDropped` is shared by all
    // machines, so leaving them in place would let the next scene call into variables that are
    // gone.
    tour.OnFrame.Unsubscribe(&tour);
    ClawMachine::ClawDropped.Unsubscribe(&tour);
}

void VisitClaws(Tour& tour) {
    for (const ClawScene& scene : kClawScenes) {
        ShowClaw(tour, scene);
    }
}

void VisitLiquids(Tour& tour) {
    StartRun(tour);
    StartSparring(tour, {"tentacle", "normal"});
    // One fight serves for all the liquids: each turn swaps the liquid and brings it to the
    // default level of 1.0 before the picture.
    for (const auto* liquid : Engine::Content().All<Gameplay::LiquidSetting>()) {
        Flood(tour, liquid->AssetName());
        tour.Shoot("liquid_" + liquid->AssetName());
    }
}

void VisitItemEffects(Tour& tour) {
    StartRun(tour);
    // Given before the fight begins, so that these items can be in the box when it is filled.
    Give({"stopwatch", "die", "die"});
    const ClawMachine& machine = StartSparring(tour, {"normal", "normal"});
    // A copy of the list, in which an entry is set to null once its item has an effect. The
    // machine's own list stays as it is.
    Gameplay::PickupList plain = machine.CurrentItems;
    for (const auto* effect : Engine::Content().All<Gameplay::ItemEffectSetting>()) {
        // Searches from the back for an item that is still unused and accepts the effect. An
        // effect that finds no taker is left out of the picture without an error.
        const auto taker = std::find_if(plain.rbegin(), plain.rend(), [effect](const Gameplay::PickupItem* item) {
            return item && item->CanApplyEffect(effect);
        });
        if (taker != plain.rend()) {
            std::exchange(*taker, nullptr)->ApplyItemEffect(&tour, effect, false);
        }
    }
    tour.RunSeconds(0.9);
    tour.Shoot("item_effects");
}

void VisitEnemyGrab(Tour& tour) {
    StartRun(tour);
    StartSparring(tour, {"normal"});
    StartEnemyGrab("enemy_normal");
    // These 198 frames are what moves the grab along; it was only started above.
    tour.RunSeconds(3.3);
    tour.Shoot("claw_enemy");
}

void VisitPrizeMachines(Tour& tour) {
    // Each type gets a run of its own, so the second room does not depend on finishing the first.
    for (const auto& [type, name] : {std::pair(Gameplay::EMapTileType::Healing, "healing_machine"),
                                     std::pair(Gameplay::EMapTileType::MysteryClawMachine, "mystery_machine")}) {
        const Gameplay::Game& game = StartRun(tour);
        EnterRoom(tour, type);
        tour.Await("the claw", [&game] { return game.ClawMachine->ClawMovementAllowed(); });
        tour.RunSeconds(1.0);
        tour.Shoot(name);
    }
}

const TourChapter kPrizeMachines("prize_machines", VisitPrizeMachines);
// The only chapter here that names an edition: it is meant for the desktop.
const TourChapter kClaws("claws", VisitClaws, EEdition::Desktop);
const TourChapter kLiquids("liquids", VisitLiquids);
const TourChapter kItemEffects("item_effects", VisitItemEffects);
const TourChapter kEnemyGrab("enemy_grab", VisitEnemyGrab);

}  // namespace
}  // namespace Playtest
