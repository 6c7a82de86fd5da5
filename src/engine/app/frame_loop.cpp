/*
 * Fixes the order of work within a frame: time and input first, then physics, events, updates and
 * drawing, and last the removal of objects and the loading of scenes. Later stages build on what
 * earlier ones left, so moving a call changes what game code sees. `ResetEngine` clears the same
 * services between runs.
 */
#include "engine/app/frame_loop.h"

#include "engine/app/application.h"
#include "engine/assets/localization.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/web.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

void RunPhysicsSteps(World& world) {
    // A frame may take no step or several; `FixedUpdate` comes before each one, so its changes
    // count in that step.
    while (Time::AdvancePhysicsStep()) {
        world.FixedUpdate();
        Physics::Step();
        Scheduler::ResumeAfterPhysicsStep();
    }
    Physics::Interpolate(Time::PhysicsInterpolation());
}

}  // namespace

void RunFrame(double realSeconds, const std::function<void()>& draw) {
    World& world = World::Get();
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Web::Update();

    world.StartNewComponents();
    RunPhysicsSteps(world);
    EventSystem::Dispatch();

    world.Update();
    Scheduler::ResumeAfterUpdate();
    Tweens::Advance();
    world.LateUpdate();
    RefreshCanvases();
    if (draw) {
        draw();
    }

    world.DestroyMarked();
    Scenes::CarryOutLoads();
}

void ResetEngine() {
    // Objects go first, while the services they may use on the way out still hold their state.
    World::Get().Clear();
    Scenes::CancelLoads();
    Tweens::KillAll();
    Physics::Reset();
    Time::Reset();
    Screen::Reset();
    Localization::Reset();
    Input::Reset();
    EventSystem::Reset();
    Web::Reset();
    Application::Reset();
    OnEngineReset().Raise();
}

Event<>& OnEngineReset() {
    // Built at first use, so static objects elsewhere can subscribe in any order of
    // initialisation.
    static Event<> event;
    return event;
}

}  // namespace Engine
