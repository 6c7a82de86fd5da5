#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>

#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/map/map.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/commands/commands.h"
#include "playtest/harness/json_line.h"
#include "playtest/harness/staging.h"

namespace Playtest {
namespace {

using Gameplay::ClawMachine;

constexpr int kMeasuredFrames = 600;
constexpr int kDrawnFrames = 60;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// A fight at the moment of aiming, with copies of the deck's items filling the box up to `count`.
ClawMachine& StageFight(Sandbox& sandbox, int count) {
    const Gameplay::Game& game = StartRun(sandbox);
    if (count > 100) {
        // At full size so many would not fit in the box.
        game.Data->ItemScale = 0.5f;
    }
    EnterRoom(sandbox, Gameplay::EMapTileType::Fight);
    ClawMachine& machine = *game.ClawMachine;
    sandbox.Await("the claw", [&machine] { return machine.ClawMovementAllowed(); });
    Gameplay::ItemList extras;
    for (std::size_t i = machine.CurrentItems.size(); std::cmp_less(i, count); ++i) {
        extras.push_back(game.Data->Items[i % game.Data->Items.size()]->CreateDuplicate());
    }
    const Engine::TaskHandle filling = machine.StartTask(machine.SpawnItems(extras, 0.02f, false));
    sandbox.Await("the items", [&filling] { return !filling.IsRunning(); }, 120.0);
    sandbox.RunSeconds(3.0);
    return machine;
}

/// The pile is kept awake, as a claw would keep it.
void RunBusyFrame(Sandbox& sandbox, const ClawMachine& machine) {
    for (const Engine::Ref<Gameplay::PickupItem>& item : machine.CurrentItems) {
        item->RigidBody->WakeUp();
    }
    sandbox.RunFrames();
}

/// The mean drawn frame, or nothing after a logged error.
std::optional<double> Measure(const Options& options, int count) {
    Sandbox sandbox(options);
    const ClawMachine& machine = StageFight(sandbox, count);
    Engine::Renderer::DrawOffscreen();

    std::vector<double> frames;
    std::vector<double> steps;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        frames.push_back(Milliseconds([&] {
            RunBusyFrame(sandbox, machine);
            Engine::Renderer::PaintOnly();
        }));
        steps.push_back(Engine::Physics::LastSolverMilliseconds());
    }
    std::vector<double> drawnFrames;
    for (int i = 0; i < kDrawnFrames; ++i) {
        drawnFrames.push_back(Milliseconds([&] {
            RunBusyFrame(sandbox, machine);
            Engine::Renderer::DrawOffscreen();
        }));
    }
    std::ranges::sort(frames);
    JsonLine()
        .Number("items", static_cast<double>(machine.CurrentItems.size()))
        .Number("frame_ms", Mean(frames))
        .Number("frame_p99_ms", frames[frames.size() * 99 / 100])
        .Number("bare_step_ms", Mean(steps))
        .Number("draw_calls", Engine::Renderer::LastStats().DrawCalls)
        .Number("drawn_frame_ms", Mean(drawnFrames))
        .Print();
    return sandbox.Errors().empty() ? std::optional(Mean(drawnFrames)) : std::nullopt;
}

/// The longest drawn frame while `action` runs its frames.
double LongestFrame(Sandbox& sandbox, const std::function<void()>& action) {
    double longest = 0.0;
    auto last = std::chrono::steady_clock::now();
    sandbox.OnFrame.Subscribe(&longest, [&] {
        Engine::Renderer::DrawOffscreen();
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    });
    action();
    sandbox.RunSeconds(1.0);
    sandbox.OnFrame.Unsubscribe(&longest);
    return longest;
}

/// The bot finishes the room, rewards included, and stops on the map.
void FinishRoom(Sandbox& sandbox) {
    Bot bot(sandbox);
    bot.PlayUntil([] { return Gameplay::Game::Instance->Map->IsChoosing(); });
}

struct Pause {
    std::string Name;  ///< Of its fields, with "_ms" and "_ratio".
    double Milliseconds = 0.0;
    std::string MillisecondsName = Name;
};

/// The rooms are entered in one run, as a player meets them: the first fight, a stall, a gambling room and then
/// another fight, whose pictures have had time to be let go of meanwhile. First of all, while nothing has been drawn.
/// Nothing after a logged error.
std::optional<std::vector<Pause>> MeasurePauses(const Options& options) {
    Sandbox sandbox(options);
    StartRun(sandbox);
    Engine::Renderer::DrawOffscreen();
    std::vector<Pause> pauses;
    const auto enter = [&](const std::string& name, Gameplay::EMapTileType room) {
        pauses.push_back({name, LongestFrame(sandbox, [&] { EnterRoom(sandbox, room); })});
    };
    enter("entering_room", Gameplay::EMapTileType::Fight);
    pauses.push_back(
        {"popup", LongestFrame(sandbox, [] { Engine::InputFeed::TapKey(Engine::EKey::Tab); }), "opening_popup"});
    Engine::InputFeed::TapKey(Engine::EKey::Tab);
    FinishRoom(sandbox);
    enter("service_room", Gameplay::EMapTileType::Shredder);
    FinishRoom(sandbox);
    enter("gambling_room", Gameplay::EMapTileType::Gambling);
    FinishRoom(sandbox);
    enter("later_fight_room", Gameplay::EMapTileType::Fight);
    return sandbox.Errors().empty() ? std::optional(pauses) : std::nullopt;
}

/// Each pause also as a ratio to `ordinaryFrame`, which holds still on a busy machine where the milliseconds do not.
void PrintPauses(const std::vector<Pause>& pauses, double ordinaryFrame) {
    JsonLine line;
    for (const Pause& pause : pauses) {
        line.Number(pause.MillisecondsName + "_ms", pause.Milliseconds)
            .Number(pause.Name + "_ratio", pause.Milliseconds / ordinaryFrame);
    }
    line.Print();
}

}  // namespace

bool BenchCommand(const Options& options) {
    Options sized = options;
    sized.Size = options.Size.value_or(Engine::Vec2Int(1280, 720));
    const std::optional<std::vector<Pause>> pauses = MeasurePauses(sized);
    const std::optional<double> ordinaryFrame = Measure(sized, 60);
    if (pauses && ordinaryFrame) {
        PrintPauses(*pauses, *ordinaryFrame);
    }
    return pauses && ordinaryFrame && Measure(sized, 300);
}

}  // namespace Playtest
