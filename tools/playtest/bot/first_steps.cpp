/*
 * Plays a scripted first run with the tutorial switched on: a fight, three stalls, then the
 * fortune teller. Staging calls put the bot straight into each room, and `PlayUntil` then hands
 * control to the bot until a condition on the game holds. A room counts as finished once the map
 * offers a choice again, so each one must end before the next is entered.
 */
#include "playtest/bot/first_steps.h"

#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_data.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/map/map.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/tutorial/touch_tutorial.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/harness/staging.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/widgets/choice_button.h"

namespace Playtest {
namespace {

using Gameplay::EMapTileType;
using Gameplay::Game;
using Mobile::TutorialState;

constexpr double kSturdyHealth = 300.0;
constexpr double kPocketMoney = 50.0;
constexpr double kLookAround = 2.0;

void PlayUntilCompleted(Bot& bot, TutorialState step) {
    bot.PlayUntil([step] { return Mobile::TouchTutorial::Instance->IsStateCompleted(step); });
}

void FinishRoom(Bot& bot) {
    bot.PlayUntil([] { return Game::Instance->Map->IsChoosing(); });
}

/// It lasts for as long as there is something to learn.
void Spar(Bot& bot) {
    const Game& game = *Game::Instance;
    EnterRoom(bot.Game(), EMapTileType::Fight, {"crab"});
    // The list can still be empty just after the room is entered, and `front()` on an empty list
    // is undefined, so the wait has to come first.
    bot.Game().Await("the enemy", [&game] { return !game.Dungeon->Enemies.empty(); });
    Gameplay::CombatantData& enemy = *game.Dungeon->Enemies.front()->Data;
    // Both sides get the same large pool, so that neither is likely to fall before the tutorial
    // step below is completed.
    enemy.Health = enemy.MaxHealth = game.Data->Fighter->Health = game.Data->Fighter->MaxHealth = kSturdyHealth;
    PlayUntilCompleted(bot, TutorialState::ClawDropQuestion);
    // The lesson is over; with 1 health left instead of up to 300, the fight can end soon.
    enemy.Health = 1.0;
    FinishRoom(bot);
}

}  // namespace

void TakeFirstSteps(Bot& bot) {
    bot.Game().SkipsTutorial = false;
    Game& game = StartRun(bot.Game());
    bot.Think(kLookAround);
    Spar(bot);
    using enum EMapTileType;
    for (const EMapTileType stall : {UpgradeSmith, Alchemist, Shredder}) {
        // Paid before each stall, so the three of them bring in 150 altogether, whatever was spent
        // at the one before.
        game.AddCurrency(Platforms::Runtime::Configuration->MainCurrency, kPocketMoney);
        EnterRoom(bot.Game(), stall);
        FinishRoom(bot);
    }
    // Left to itself, the bot might decline the cards.
    EnterRoom(bot.Game(), FortuneTeller);
    bot.Hand().Press(game.FortuneTellerUI->ChoiceUI->AcceptChoice);
    bot.Hand().Press(game.FortuneTellerUI->ChoiceUI->ConfirmButton);
    FinishRoom(bot);
}

}  // namespace Playtest
