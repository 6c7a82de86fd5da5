/*
 * Gets the bot past an intro video and past the screen that ends a run. Each routine pairs a
 * condition with an action that presses one button.
 */
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "ui/menus/intro_video_player.h"
#include "ui/popups/run_end_screen.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

UI::IntroVideoPlayer* PlayingVideo() {
    const Gameplay::Game* game = RunningGame();
    UI::IntroVideoPlayer* player = game ? game->VideoPlayer.Get() : Engine::FindFirst<UI::IntroVideoPlayer>();
    return player && player->IsActiveAndEnabled() && !player->Finished ? player : nullptr;
}

void SkipVideo(Bot& bot) {
    bot.Think(0.5);
    // The video can end while the bot thinks, so the player is looked up again before its button
    // is used.
    if (const UI::IntroVideoPlayer* player = PlayingVideo()) {
        bot.Hand().Press(player->SkipButton);
    }
}

bool HasWon() {
    return RunningGame() && RunningGame()->RunEndScreen->IsShown();
}

void ChooseHowToGoOn(Bot& bot) {
    bot.Think(3.0);
    const Gameplay::Game& game = *RunningGame();
    // The comparison is strict: with EndlessTo at 20 the bot goes on from floor 19 and exits on
    // floor 20.
    const bool goesOn = bot.Game().Settings().EndlessTo > game.Data->MapData->Floor;
    bot.Hand().Press(goesOn ? game.RunEndScreen->StartButton : game.RunEndScreen->ExitButton);
}

const BotRoutine kVideo("video", EBotLayer::Interruption, [] { return PlayingVideo() != nullptr; }, SkipVideo);
const BotRoutine kRunEnd("run_end", EBotLayer::Screen, HasWon, ChooseHowToGoOn);

}  // namespace
}  // namespace Playtest
