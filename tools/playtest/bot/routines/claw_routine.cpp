#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/machines/claws/claw_data.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"

namespace Playtest {
namespace {

using Gameplay::ClawMachine;
using Gameplay::EClawType;

/// How far to each side of its middle a claw can expect to get things.
constexpr float kClawReach = 0.9f;
constexpr float kAimStep = 0.2f;
/// A player's aim is this far off at worst.
constexpr float kAimError = 0.15f;
constexpr double kLongestSteering = 10.0;

bool IsClawReady() {
    const Gameplay::Game* game = RunningGame();
    return game && game->ClawMachine->ClawMovementAllowed() && game->ClawMachine->CurrentClaw && !game->IsPopupShown(true);
}

float WorthAround(const ClawMachine& machine, float x) {
    const bool wantsMetal = machine.CurrentClaw->Data->Type == EClawType::Magnet;
    float worth = 0.0f;
    for (const Engine::Ref<Gameplay::PickupItem>& item : machine.CurrentItems) {
        if (item && (!wantsMetal || item->Data->Setting->HasTag(Gameplay::EItemTag::Metal))) {
            const float offset = (item->Position().x - x) / kClawReach;
            worth += WorthGrabbing(*item->Data) * std::max(0.0f, 1.0f - offset * offset);
        }
    }
    return worth;
}

float ChooseSpot(Bot& bot, const ClawMachine& machine) {
    const float left = machine.ClawMachineBox->LeftLimit->Position().x;
    const int steps = Engine::ToInt((machine.ClawMachineBox->RightLimit->Position().x - left) / kAimStep);
    std::vector<float> scores;
    for (int step = 0; step <= steps; ++step) {
        scores.push_back(WorthAround(machine, left + kAimStep * static_cast<float>(step)));
    }
    return left + kAimStep * static_cast<float>(bot.Choose(scores)) + bot.Chance().Range(-kAimError, kAimError);
}

void SteerUntil(Bot& bot, int direction, const std::function<bool()>& done) {
    bot.Hand().Steer(direction);
    bot.Game().RunUntil([&done] { return !IsClawReady() || done(); }, kLongestSteering);
    bot.Hand().Steer(0);
    bot.Game().RunFrames(2);
}

void MoveOver(Bot& bot, const ClawMachine& machine, float x) {
    const Gameplay::ClawMachineBox& box = *machine.ClawMachineBox;
    const float target = Engine::Clamp(x, box.LeftLimit->Position().x, box.RightLimit->Position().x);
    const auto offset = [&machine, target] { return target - machine.CurrentClaw->Slider->Position().x; };
    const float direction = offset() > 0.0f ? 1.0f : -1.0f;
    SteerUntil(bot, static_cast<int>(direction), [&] { return offset() * direction <= 0.0f; });
}

/// For the claws that hang in one place and turn.
void TurnToward(Bot& bot, const ClawMachine& machine, float x, float degreesPerSecond) {
    const Engine::Vec2 target(x, machine.ClawMachineBox->LowLimit->Position().y - 1.0f);
    const Engine::Vec2 way = target - machine.CurrentClaw->Slider->Position();
    const float degrees = Engine::AngleOf({-way.y, way.x});
    const double end = Engine::Time::Now() + std::abs(degrees) / degreesPerSecond;
    SteerUntil(bot, degrees > 0.0f ? -1 : 1, [end] { return Engine::Time::Now() >= end; });
}

void Grab(Bot& bot) {
    bot.Think(1.0);
    if (!IsClawReady()) {
        return;
    }
    const ClawMachine& machine = *RunningGame()->ClawMachine;
    const Gameplay::ClawSetting& claw = *machine.CurrentClaw->Data->Setting;
    const float spot = ChooseSpot(bot, machine);
    if (claw.Type == EClawType::Slingshot) {
        TurnToward(bot, machine, spot, claw.SlingShotClawSettings.RotationSpeed);
    } else if (claw.Type == EClawType::Propeller) {
        TurnToward(bot, machine, spot, claw.PropellerClawSettings.RotationSpeed);
    } else {
        MoveOver(bot, machine, spot);
    }
    if (IsClawReady()) {
        bot.Hand().Drop();
    }
}

const BotRoutine kClaw("claw", EBotLayer::Room, IsClawReady, Grab);

}  // namespace
}  // namespace Playtest
