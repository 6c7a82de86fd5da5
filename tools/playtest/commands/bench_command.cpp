#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/run/game.h"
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

bool Measure(const Options& options, int count) {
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
    return sandbox.Errors().empty();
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

bool MeasurePauses(const Options& options) {
    Sandbox sandbox(options);
    StartRun(sandbox);
    Engine::Renderer::DrawOffscreen();
    JsonLine()
        .Number("entering_room_ms", LongestFrame(sandbox, [&] { EnterRoom(sandbox, Gameplay::EMapTileType::Fight); }))
        .Number("opening_popup_ms", LongestFrame(sandbox, [] { Engine::InputFeed::TapKey(Engine::EKey::Tab); }))
        .Print();
    return sandbox.Errors().empty();
}

}  // namespace

bool BenchCommand(const Options& options) {
    Options sized = options;
    sized.Size = options.Size.value_or(Engine::Vec2Int(1280, 720));
    return MeasurePauses(sized) && Measure(sized, 60) && Measure(sized, 300);
}

}  // namespace Playtest
