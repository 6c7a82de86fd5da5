#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/claws/claw_data.h"
#include "gameplay/machines/claws/kinds/magnet_claw.h"
#include "gameplay/machines/claws/kinds/propeller_claw.h"
#include "gameplay/run/game.h"
#include "mobile/input/touch_claw_drag.h"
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
constexpr double kLongestSteering = 4.0;
/// Degrees to the right of straight up.
constexpr float kSteepestBlow = 35.0f;
constexpr float kFlattestBlow = 60.0f;
/// From the saucer to the middle of the jet that blows toward the chute.
constexpr float kJetReach = 1.6f;
/// From the claw's slider to where a finger takes hold of it.
constexpr Engine::Vec2 kFingerOnClaw{0.0f, -1.0f};
/// Of the grabs by a finger, those that drag the claw rather than swipe it.
constexpr float kShareOfDrags = 0.5f;
/// A claw this close to its spot needs no more steering.
constexpr float kNearEnough = 0.05f;

bool CanSteer() {
    const Gameplay::Game* game = RunningGame();
    return game && game->ClawMachine->CurrentClaw && !game->IsPopupShown(true);
}

bool IsClawReady() {
    return CanSteer() && RunningGame()->ClawMachine->ClawMovementAllowed();
}

float WorthAround(const ClawMachine& machine, float x) {
    const auto magnet = machine.CurrentClaw.As<Gameplay::MagnetClaw>();
    float worth = 0.0f;
    for (const Engine::Ref<Gameplay::PickupItem>& item : machine.CurrentItems) {
        if (item && (!magnet || magnet->MagnetLayer.Contains(item->Owner().Layer()))) {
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
    bot.Game().RunUntil([&done] { return !CanSteer() || done(); }, kLongestSteering);
    bot.Hand().Steer(0);
    bot.Game().RunFrames(2);
}

/// A finger may take hold of the claw and drag it there; if it misses, the drag steers like any swipe.
void DragOver(Bot& bot, const ClawMachine& machine, float x) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const Engine::Vec2 grip = machine.CurrentClaw->Slider->Position() + kFingerOnClaw;
    if (bot.Hand().Drag(camera->WorldToScreen(grip), camera->WorldToScreen({x, grip.y}))) {
        const Mobile::TouchClawDrag* drag = Mobile::TouchClawDrag::Instance;
        bot.Game().RunUntil([drag] { return !CanSteer() || !drag || !drag->ClawPressed(); }, kLongestSteering);
        Engine::Log::Info("The bot dragged the claw from {:.2f} to {:.2f} for {:.2f}", grip.x,
                          CanSteer() ? machine.CurrentClaw->Slider->Position().x : grip.x, x);
    }
}

void MoveOver(Bot& bot, const ClawMachine& machine, float x) {
    const Gameplay::ClawMachineBox& box = *machine.ClawMachineBox;
    const float target = Engine::Clamp(x, box.LeftLimit->Position().x, box.RightLimit->Position().x);
    const auto offset = [&machine, target] { return target - machine.CurrentClaw->Slider->Position().x; };
    if (bot.Game().Settings().Input == EInputKind::Touch && bot.Chance().Range(0.0f, 1.0f) < kShareOfDrags) {
        DragOver(bot, machine, target);
        if (!CanSteer() || std::abs(offset()) < kNearEnough) {
            return;
        }
    }
    const float direction = offset() > 0.0f ? 1.0f : -1.0f;
    SteerUntil(bot, static_cast<int>(direction), [&] { return offset() * direction <= 0.0f; });
}

/// For the claws that hang in one place and turn: so many degrees to the right of straight.
void TurnTo(Bot& bot, const Engine::Ref<Gameplay::AimedClaw>& claw, float degrees) {
    const auto offset = [&claw, degrees] { return degrees + claw->TargetRotation(); };
    const float direction = offset() > 0.0f ? 1.0f : -1.0f;
    SteerUntil(bot, static_cast<int>(direction), [&] { return !claw || offset() * direction <= 0.0f; });
}

float DegreesToward(const ClawMachine& machine, float x) {
    const Engine::Vec2 target(x, machine.ClawMachineBox->MachineBounds->Bounds().Min.y);
    const Engine::Vec2 way = target - machine.CurrentClaw->Slider->Position();
    return Engine::AngleOf({-way.y, way.x});
}

/// Swings the stream over the pile, always toward the chute, for as long as it blows.
void Blow(Bot& bot, const Engine::Ref<Gameplay::PropellerClaw>& propeller) {
    for (int swing = 0; CanSteer() && propeller && propeller->State == Gameplay::EPropellerClawState::Blowing;
         ++swing) {
        TurnTo(bot, propeller, swing % 2 == 0 ? kFlattestBlow : kSteepestBlow);
    }
}

void Grab(Bot& bot) {
    bot.Think(1.0);
    if (!IsClawReady()) {
        return;
    }
    const ClawMachine& machine = *RunningGame()->ClawMachine;
    const auto propeller = machine.CurrentClaw.As<Gameplay::PropellerClaw>();
    if (propeller) {
        TurnTo(bot, propeller, kSteepestBlow);
    } else if (const auto slingshot = machine.CurrentClaw.As<Gameplay::AimedClaw>()) {
        TurnTo(bot, slingshot, DegreesToward(machine, ChooseSpot(bot, machine)));
    } else if (machine.CurrentClaw->Data->Type == EClawType::AntiGravity) {
        MoveOver(bot, machine, ChooseSpot(bot, machine) - kJetReach);
    } else {
        MoveOver(bot, machine, ChooseSpot(bot, machine));
    }
    if (IsClawReady()) {
        bot.Hand().Drop();
        Blow(bot, propeller);
    }
}

const BotRoutine kClaw("claw", EBotLayer::Room, IsClawReady, Grab);

}  // namespace
}  // namespace Playtest
