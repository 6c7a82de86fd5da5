/*
 * Picks a command by the first word, parses the rest into options, loads the content and runs the
 * command. The exit code tells three cases apart: 0 for success, 1 for a command that failed or
 * content with errors, and 2 for a call that could not be carried out. Exceptions that reach
 * `main` end up in the last group, with their message on the error stream.
 */
#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "playtest/commands/commands.h"
#include "playtest/harness/sandbox.h"

namespace {

constexpr std::string_view kHelp =
    R"(Plays Tin Talon without a window. Prints one JSON object a line; fails if anything did.

playtest run     A bot plays whole runs, through input and visible buttons only.
                   --seeds A-B  --fighter NAME|all  --debt N  --input mouse|gamepad|touch  --phone
                   --careless (random aim and picks)  --endless FLOOR (play on after a win)  --shots DIR
playtest tour    One picture of every screen; fails on overflowing or too small text, a missing text or picture.
                   --out DIR  --phone  --size WxH  --language CODE  --only CHAPTER
playtest claws   Grabs with each kind of claw in the real box, as player and as enemy.
                   --seeds A-B  --only CLAW|first_fight|flooded|crowded
playtest monkey  Random input, pauses and resumed saves; then the bot must still be able to finish the room.
                   --seeds A-B  --minutes N  --phone
playtest bench   Times the longest frame of entering a first fight, a stall, a gambling room and a later fight, and of
                 opening a popup; a fight's frame with 60 items, beside a bare physics step; those pauses as ratios
                 to that drawn frame; then the same fight with 300 items.
playtest memory  A rigged endless run; fails if resident memory grows by a tenth between floors 5 and 40.
                   --seeds A-B

All take --jobs N (processes side by side) and --verbose (the whole log).
)";

struct Command {
    std::string_view Name;
    bool (*Run)(const Playtest::Options&);
};

// Searched by name in `main`. A new command needs an entry here, and its own paragraph in the help
// text above, which is not built from this table.
constexpr std::array kCommands{
    Command{"run", Playtest::RunCommand},     Command{"tour", Playtest::TourCommand},
    Command{"claws", Playtest::ClawsCommand}, Command{"monkey", Playtest::MonkeyCommand},
    Command{"bench", Playtest::BenchCommand}, Command{"memory", Playtest::MemoryCommand},
};

// Differs from 1, so that a script can tell a mistyped call from a command that ran and failed.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // `--help` wins wherever it stands, even beside words that would be refused, and counts as
    // success. A call without arguments prints the same text but fails.
    if (arguments.empty() || std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{}", kHelp);
        return arguments.empty() ? kUsageError : 0;
    }
    const auto* command = std::ranges::find(kCommands, arguments.front(), &Command::Name);
    if (command == kCommands.end()) {
        throw std::invalid_argument("'" + arguments.front() + "' is no command");
    }
    // The command's own name is left out, or `Parse` would refuse it: from "run --seeds 3-7" it
    // sees only the last two words.
    const auto options = Playtest::Options::Parse(std::span(arguments).subspan(1));
    // Set before the content is loaded, so the chosen level already applies to what loading logs.
    Engine::Log::SetPrintLevel(options.Verbose ? Engine::ELogLevel::Info : Engine::ELogLevel::Error);
    // Faulty content fails the command, but what it does to the game is often what one wants to see.
    const bool contentIsSound = Playtest::LoadGameContent();
    // The command stands first because `&&` skips its right side after a false left one. The other
    // way round, faulty content would keep the command from running at all.
    return command->Run(options) && contentIsSound ? 0 : 1;
} catch (const std::exception& error) {
    // Covers the whole body of `main`, so a bad option and an unknown command are reported in the
    // same form.
    std::fprintf(stderr, "playtest: %s (see --help)\n", error.what());
    return kUsageError;
}
