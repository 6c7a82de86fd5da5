/*
 * Plays the game with alternating turns of sensible and random input until the minutes are used up
 * or an error is logged, one job per seed. Rampage does the playing, and RunMonkey turns its end
 * into an outcome, a screenshot if a directory is given, and a result line.
 */
#include "engine/app/application.h"
#include "engine/render/renderer.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/monkey.h"
#include "playtest/commands/commands.h"
#include "playtest/harness/career.h"
#include "playtest/harness/workers.h"

namespace Playtest {
namespace {

/// The monkey and the bot take turns, so that the monkey gets to see the whole game.
void Rampage(Sandbox& sandbox) {
    Bot bot(sandbox);
    Monkey monkey(sandbox);
    Engine::Random& chance = bot.Chance();
    const auto isOver = [&sandbox] {
        return sandbox.Seconds() >= sandbox.Settings().Minutes * 60.0 || !sandbox.Errors().empty();
    };
    sandbox.SkipsTutorial = false;
    LaunchWithUnlocks(sandbox);
    while (!isOver()) {
        // `end` is worked out once, when the lambda is made, so the turn has one fixed length of 5
        // to 40 seconds; `isOver` can cut it short.
        bot.PlayUntil(
            [&, end = sandbox.Seconds() + chance.Range(5.0f, 40.0f)] { return sandbox.Seconds() >= end || isOver(); });
        monkey.RampageFor(chance.Range(5.0f, 40.0f));
        // A game that was asked to quit has to be launched again before the bot's next turn. The
        // roll adds restarts at random moments.
        if (Engine::Application::IsQuitRequested() || chance.Next(8) == 0) {
            sandbox.Quit();
            LaunchWithUnlocks(sandbox);
        }
    }

    // After the random input the bot must still bring one encounter to its end, which shows that
    // the game can still be played.
    Engine::Object listener;
    bool hasFinishedRoom = false;
    Gameplay::Game::OnEncounterEnded.Subscribe(&listener,
                                               [&](const Gameplay::GameData&, bool) { hasFinishedRoom = true; });
    bot.PlayUntil([&] { return hasFinishedRoom || !sandbox.Errors().empty(); });
}

bool RunMonkey(Options options, int seed) {
    // The phone edition is played by touch, whatever input was asked for.
    options.Input = options.Phone ? EInputKind::Touch : options.Input;
    Sandbox sandbox(options, seed);
    const std::string outcome = sandbox.Attempt([&sandbox] { Rampage(sandbox); }).value_or("ok");
    if (!options.Out.empty()) {
        Engine::Renderer::SaveScreenshot(options.Out / ("seed" + std::to_string(seed) + "_" + outcome + ".png"));
    }
    JsonLine().Number("seed", seed).Text("outcome", outcome).Print();
    return outcome == "ok";
}

}  // namespace

bool MonkeyCommand(const Options& options) {
    return RunSeeds(options, [&options](int seed) { return RunMonkey(options, seed); });
}

}  // namespace Playtest
