/*
 * Lets the bot play one whole run per seed and reports how it went. RecordedRun listens to two
 * sources while PlayToOutcome drives the game: the game's encounter event counts the rooms, and
 * the bot's routine event triggers screenshots and notes which rooms and claws were used. Play
 * then gathers it all into one result line. A run passes whether it is won or lost; any other
 * outcome fails it.
 */
#include <algorithm>
#include <chrono>
#include <set>

#include <fmt/format.h>

#include "engine/core/enums.h"
#include "engine/render/renderer.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "playtest/commands/commands.h"
#include "playtest/harness/career.h"
#include "playtest/harness/workers.h"
#include "ui/menus/game_over_screen.h"

namespace Playtest {
namespace {

/// One whole run, and what is reported of it.
class RecordedRun {
public:
    RecordedRun(const Options& options, int seed) : _sandbox(options, seed), _bot(_sandbox) {
        _sandbox.SkipsTutorial = false;
        Gameplay::Game::OnEncounterEnded.Subscribe(this, [this](const Gameplay::GameData&, bool) { ++_rooms; });
        _bot.OnRoutine.Subscribe(this, &RecordedRun::ShootOnceARoom);
        _bot.OnRoutine.Subscribe(this, &RecordedRun::NoteWhatIsPlayed);
    }
    // The event is static and outlives this object, and its handler holds `this`, so it must be
    // let go here. The bot's event goes away with `_bot`.
    ~RecordedRun() { Gameplay::Game::OnEncounterEnded.Unsubscribe(this); }
    RecordedRun(const RecordedRun&) = delete;
    RecordedRun& operator=(const RecordedRun&) = delete;

    bool Play() {
        const auto start = std::chrono::steady_clock::now();
        const std::string outcome = PlayToOutcome();
        // The last picture carries the outcome in place of a routine's name, so it shows the
        // screen on which the run ended.
        ShootOnceARoom(outcome);
        const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - start;
        JsonLine()
            .Number("seed", _sandbox.Seed())
            .Text("outcome", outcome)
            .Text("fighter", Fighter())
            .Number("floor", Floor())
            .Number("rooms", _rooms)
            .Number("game_seconds", std::round(_sandbox.Seconds()))
            .Number("wall_seconds", wallTime.count())
            .Texts("rooms_used", {_roomsUsed.begin(), _roomsUsed.end()})
            .Texts("claws_played", {_clawsPlayed.begin(), _clawsPlayed.end()})
            .Print();
        return outcome == "won" || outcome == "died";
    }

private:
    // Both fall back to a neutral value when no game is running, so that a run which failed before
    // its start can still be reported.
    static std::string Fighter() { return RunningGame() ? RunningGame()->Data->Fighter->Setting->AssetName() : ""; }
    static int Floor() { return RunningGame() ? RunningGame()->Data->MapData->Floor : 0; }

    std::string PlayToOutcome() {
        const std::optional<std::string> failure = _sandbox.Attempt([this] {
            LaunchWithUnlocks(_sandbox);
            _bot.PlayUntil([this] { return IsOver() || !_sandbox.Errors().empty(); });
        });
        if (failure) {
            return *failure;
        }
        // Being past the last regular floor counts as won, even if the fighter falls later: with
        // an end floor of 20, ending on floor 21 is a win and on floor 20 a death.
        return Floor() > Platforms::Runtime::Configuration->EndFloor ? "won" : "died";
    }

    // Without a positive `EndlessTo` only the game over screen ends the run; with one, reaching
    // that floor ends it too.
    bool IsOver() const {
        const int endlessTo = _sandbox.Settings().EndlessTo;
        return RunningGame() && (RunningGame()->GameOverScreen->IsShown() || (endlessTo > 0 && Floor() >= endlessTo));
    }

    // The name holds the room and the screen, and the set refuses a name it already has, so a
    // routine that comes up repeatedly in one room is shot once. With two rooms finished, seed 7
    // gives `seed7_room03_claw.png`.
    void ShootOnceARoom(std::string_view screen) {
        const std::string name = fmt::format("seed{}_room{:02}_{}.png", _sandbox.Seed(), _rooms + 1, screen);
        if (!_sandbox.Settings().Out.empty() && _shots.insert(name).second) {
            Engine::Renderer::SaveScreenshot(_sandbox.Settings().Out / name);
        }
    }

    /// Each kind of room by what the bot did there, such as "Gambling: pachinko", and each kind of claw it played.
    void NoteWhatIsPlayed(std::string_view routine) {
        const Gameplay::Game* game = RunningGame();
        const auto isRoomRoutine = [routine](const BotRoutine* each) {
            return each->Name == routine && each->Layer == EBotLayer::Room;
        };
        // Only routines of the room layer tell what a room was used for; popups and the map would
        // clutter the list.
        if (!game || routine == "map" || std::ranges::none_of(BotRoutine::All(), isRoomRoutine)) {
            return;
        }
        _roomsUsed.insert(
            fmt::format("{}: {}", Engine::EnumName(game->Data->MapData->CurrentMapTile()->Type), routine));
        if (routine == "claw" && game->ClawMachine->CurrentClaw) {
            _clawsPlayed.insert(std::string(Engine::EnumName(game->ClawMachine->CurrentClaw->Data->Type)));
        }
    }

    // Declared before the bot, which is built on it and must be destroyed first.
    Sandbox _sandbox;
    Bot _bot;
    int _rooms = 0;
    std::set<std::string> _shots;
    std::set<std::string> _roomsUsed;
    std::set<std::string> _clawsPlayed;
};

}  // namespace

bool RunCommand(const Options& options) {
    return RunSeeds(options, [&options](int seed) { return RecordedRun(options, seed).Play(); });
}

}  // namespace Playtest
