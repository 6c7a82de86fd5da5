/*
 * Teaches the bot the machines found in rooms: slots, lucky wheel, pachinko and tumbler. A routine
 * applies while its machine's start button is active, and then plays or leaves. Pachinko has two
 * routines, one that buys a turn and one that aims and drops once the claw may move. They need a
 * running game, which their conditions check before the play functions use it.
 */
#include "engine/physics/body.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_claw.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/machines/slot_machine/slot_machine.h"
#include "gameplay/machines/tumbler/tumbler_machine.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

bool IsOffered(const Engine::Component& button) {
    return button.IsActiveAndEnabled();
}

/// Plays again with so many chances in a hundred, money allowing, and otherwise leaves.
void PlayOrLeave(Bot& bot, const Engine::Ref<UI::BuyButton>& start, const Engine::Ref<UI::ExposedButton>& leave,
                 int zeal) {
    bot.Think(1.5);
    // A free turn is always taken, without a draw. Otherwise a zeal of 75 accepts rolls from 0 to
    // 74.
    const bool wantsTo = start->Cost() == 0.0 || bot.Chance().Next(100) < zeal;
    // A start button that cannot be pressed leads to leaving as well, so the bot does not linger
    // at a machine it cannot use.
    if (!wantsTo || !bot.Hand().Press(start->Button)) {
        bot.Hand().Press(leave);
    }
}

void PlaySlots(Bot& bot) {
    PlayOrLeave(bot, RunningGame()->SlotMachine->StartButton, RunningGame()->SlotMachine->LeaveButton, 75);
}

void SpinWheel(Bot& bot) {
    PlayOrLeave(bot, RunningGame()->LuckyWheel->StartButton, RunningGame()->LuckyWheel->LeaveButton, 90);
}

void BuyPachinkoTurn(Bot& bot) {
    PlayOrLeave(bot, RunningGame()->PachinkoMachine->StartButton, RunningGame()->PachinkoMachine->LeaveButton, 75);
}

/// Lets go as the bucket comes by.
void DropPachinkoPrize(Bot& bot) {
    constexpr float kLead = 2.5f;
    const Gameplay::PachinkoMachine& machine = *RunningGame()->PachinkoMachine;
    // Steers from its present side towards the middle. `Steer` runs no frames, so the claw moves
    // during the `Think` that follows, whose random length varies where it stops.
    bot.Hand().Steer(machine.Claw->Slider->Position().x > 0.0f ? -1 : 1);
    bot.Think(bot.Chance().Range(0.1f, 0.4f));
    bot.Hand().Steer(0);
    // The product is positive only while the bucket moves towards the claw. With the claw at 1,
    // the bucket at -3 and a velocity of 2, the gap is 4 and the product 8, and 4 is more than the
    // lead. The lead allows for the time the prize takes to fall. The active bucket is looked up
    // at each check, as it may change.
    const auto isComing = [&machine] {
        const Engine::Ref<Engine::Body> bucket = machine.PachinkoBox->ActiveBucket->Rigidbody;
        const float gap = machine.Claw->Slider->Position().x - bucket->Position().x;
        return gap * bucket->Velocity().x > 0.0f && std::abs(gap) > kLead;
    };
    // A careless bot does not wait for the bucket at all.
    bot.Game().RunUntil([&] { return bot.IsCareless() || isComing(); }, 10.0);
    bot.Hand().Drop();
}

void TurnDrum(Bot& bot) {
    bot.Think(1.0);
    bot.Hand().Press(RunningGame()->TumblerMachine->StartButton);
}

// Takes the machine as a pointer to a member of `Game`, so that each machine gets a plain function
// without captures, which is what `BotRoutine` accepts. The member needs a `StartButton`.
template <auto kMachine>
bool OffersAGame() {
    return RunningGame() && IsOffered(*(RunningGame()->*kMachine)->StartButton);
}

bool IsPachinkoClawReady() {
    // The machine is asked only once a run is known to exist, and a popup holds the claw back even
    // when movement is allowed.
    return RunningGame() && RunningGame()->PachinkoMachine->ClawMovementAllowed() && !RunningGame()->IsPopupShown(true);
}

using Gameplay::Game;
// Constructing these objects is what enrols the routines; nothing here refers to them by name.
const BotRoutine kSlots("slot_machine", EBotLayer::Room, OffersAGame<&Game::SlotMachine>, PlaySlots);
const BotRoutine kWheel("lucky_wheel", EBotLayer::Room, OffersAGame<&Game::LuckyWheel>, SpinWheel);
const BotRoutine kPachinko("pachinko", EBotLayer::Room, OffersAGame<&Game::PachinkoMachine>, BuyPachinkoTurn);
const BotRoutine kPachinkoClaw("pachinko_claw", EBotLayer::Room, IsPachinkoClawReady, DropPachinkoPrize);
const BotRoutine kTumbler("tumbler", EBotLayer::Room, OffersAGame<&Game::TumblerMachine>, TurnDrum);

}  // namespace
}  // namespace Playtest
