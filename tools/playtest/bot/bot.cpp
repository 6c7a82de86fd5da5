/*
 * Plays the game by looking at it again and again, letting the first routine that applies act, and
 * then running a few frames. Routines enter a shared sorted list when they are constructed, so
 * their layer and name decide which gets the first chance. After each step the bot compares short
 * descriptions of where it is and how things stand, and throws a StuckError if these stay the same
 * for too long.
 */
#include "playtest/bot/bot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/enums.h"
#include "engine/scene/scenes.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/map/map_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"

namespace Playtest {
namespace {

// Limits on the sandbox's clock: the first for an unchanged situation, the second for staying in
// one place even while the situation changes.
constexpr double kLongestStandstill = 180.0;
constexpr double kLongestRoom = 3600.0;
/// How often the bot looks at the screen while it has nothing to do.
constexpr int kFramesBetweenLooks = 6;

std::string DescribePlace() {
    const Gameplay::Game* game = Gameplay::Game::Instance;
    if (!game || !game->Data) {
        return Engine::Scenes::ActiveName();
    }
    const Gameplay::MapData& map = *game->Data->MapData;
    return fmt::format("floor {}, tile {} {} ({})", map.Floor, map.CurrentMapPosition.x, map.CurrentMapPosition.y,
                       Engine::EnumName(map.CurrentMapTile()->Type));
}

// Any difference in this text counts as progress, so what it includes decides when the bot is
// stuck. Health is rounded to a whole number, which hides smaller changes.
std::string DescribeSituation() {
    const Gameplay::Game* game = Gameplay::Game::Instance;
    if (!game || !game->Data) {
        return {};
    }
    return fmt::format("health {:.0f}, {} enemies, {} items in the machine, {}'s turn", game->Data->Fighter->Health,
                       game->Dungeon->Enemies.size(), game->ClawMachine->CurrentItems.size(),
                       game->IsEnemyTurn ? "the enemy" : "the player");
}

}  // namespace

// The inverted seed gives the bot a different seed from the sandbox's, yet one that follows from
// it, so a run can be repeated.
Bot::Bot(Sandbox& sandbox) : _sandbox(sandbox), _hands(Hands::For(sandbox)), _chance(~sandbox.Seed()) {}

// `scores` must not be empty, as the result is an index into it. On a tie the first of the best
// wins: 2, 5, 5 gives 1.
std::size_t Bot::Choose(const std::vector<float>& scores) {
    if (IsCareless()) {
        return _chance.Next(static_cast<int>(scores.size()));
    }
    return std::ranges::max_element(scores) - scores.begin();
}

void Bot::PlayUntil(const std::function<bool()>& done) {
    // Both clocks start afresh, so time spent before this call does not count as standing still.
    // If `done` already holds, nothing is played.
    _placeSince = _situationSince = _sandbox.Seconds();
    while (!done()) {
        Act();
        WatchProgress();
    }
}

void Bot::Act() {
    for (const BotRoutine* routine : BotRoutine::All()) {
        if (routine->Applies()) {
            _lastRoutine = routine->Name;
            OnRoutine.Raise(routine->Name);
            routine->Play(*this);
            // One routine acts per look, and the next look starts again from the top of the list.
            break;
        }
    }
    // Runs even when no routine applied; otherwise the clock could not advance and the wait would
    // not end.
    _sandbox.RunFrames(kFramesBetweenLooks);
}

void Bot::WatchProgress() {
    const double now = _sandbox.Seconds();
    // A new place restarts both clocks, a new situation just its own. A fight whose numbers change
    // every minute thus passes the limit of 180 but still ends at 3600.
    if (const std::string place = DescribePlace(); std::exchange(_place, place) != place) {
        _placeSince = _situationSince = now;
    }
    if (const std::string situation = DescribeSituation(); std::exchange(_situation, situation) != situation) {
        _situationSince = now;
    }
    if (now - _situationSince > kLongestStandstill || now - _placeSince > kLongestRoom) {
        throw StuckError(fmt::format("no progress at {}: {}; last played '{}'", _place, _situation, _lastRoutine));
    }
}

BotRoutine::BotRoutine(std::string_view name, EBotLayer layer, bool (*applies)(), void (*play)(Bot&)) noexcept
    : Name(name), Layer(layer), Applies(applies), Play(play) {
    const auto rank = [](const BotRoutine* routine) { return std::pair(routine->Layer, routine->Name); };
    // Inserts at the sorted position, by layer and then by name, so the order does not depend on
    // which routine is constructed first. The list stores the address, so a routine must live as
    // long as the list is used.
    All().insert(std::ranges::upper_bound(All(), rank(this), {}, rank), this);
}

std::vector<const BotRoutine*>& BotRoutine::All() {
    // Created on first use, so routines that are static objects in other source files can register
    // whatever the order of initialization.
    static std::vector<const BotRoutine*> routines;
    return routines;
}

}  // namespace Playtest
