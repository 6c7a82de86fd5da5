/*
 * Photographs the touch tutorial's hints, for the phone edition. One chapter lets a bot play the
 * first steps while a frame callback shoots each hint state once; the other sets the drop hint
 * directly, with button input chosen. Both wait for `IsHintInFullView`, so that no hint is caught
 * halfway through its fade.
 */
#include <set>

#include <fmt/format.h>

#include "engine/core/enums.h"
#include "engine/ui/canvas_group.h"
#include "mobile/tutorial/swipe_gesture_visualizer.h"
#include "mobile/tutorial/touch_tutorial.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/first_steps.h"
#include "playtest/harness/machine_staging.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"

namespace Playtest {
namespace {

using Mobile::TouchTutorial;
using Mobile::TutorialState;

/// The hint has faded in, and its paw, if it has one, is down.
bool IsHintInFullView() {
    constexpr float kOpaque = 0.98f;
    const auto isOpaque = [](const Engine::Component* part) {
        return part->Owner().GetInChildren<Engine::CanvasGroup>()->Alpha > kOpaque;
    };
    return TouchTutorial::Instance && isOpaque(TouchTutorial::Instance) &&
           std::ranges::all_of(Engine::FindAll<Mobile::SwipeGestureVisualizer>(), isOpaque);
}

void VisitHints(Tour& tour) {
    constexpr double kSettleSeconds = 0.5;
    std::set<TutorialState> shot;
    TutorialState step = TutorialState::None;
    double since = 0.0;
    // `&shot` also serves as the key for unsubscribing. The callback holds references to this
    // function's locals, so it must be removed before they go.
    tour.OnFrame.Subscribe(&shot, [&] {
        // While there is no tutorial, the last step stands and its timer keeps running.
        const TutorialState now = TouchTutorial::Instance ? TouchTutorial::Instance->CurrentTutorialState() : step;
        // `exchange` stores the new state and returns the old one, so the clock restarts only on a
        // change.
        if (std::exchange(step, now) != now) {
            since = tour.Seconds();
        }
        if (Mobile::HintOf(step) && !shot.contains(step) && tour.Seconds() - since > kSettleSeconds &&
            IsHintInFullView()) {
            // Inserted before the name is built, so numbering starts at 1: the third hint shot
            // becomes `hint_03_` and its state's name.
            shot.insert(step);
            tour.Shoot(fmt::format("hint_{:02}_{}", shot.size(), Engine::EnumName(step)));
        }
    });
    Bot bot(tour);
    TakeFirstSteps(bot);
    tour.OnFrame.Unsubscribe(&shot);
    // A hint that was never shot fails the chapter instead of passing unnoticed.
    for (const Mobile::Hint& hint : Mobile::AllHints()) {
        if (!shot.contains(hint.State)) {
            throw StuckError(fmt::format("the hint {} was never in view", hint.Key));
        }
    }
}

void VisitDropButtonHint(Tour& tour) {
    StartRun(tour);
    Platforms::Runtime::Settings->ActiveSettings.ClawTouchInput = Platforms::ClawTouchInput::Button;
    StartSparring(tour, {"normal"});
    TouchTutorial::Instance->SetCurrentTutorialState(TutorialState::ClawDrop);
    tour.Await("the hint", IsHintInFullView);
    tour.ShootSettled("hint_drop_button");
}

const TourChapter kHints("tutorial_hints", VisitHints, EEdition::Phone);
const TourChapter kDropButton("tutorial_drop_button", VisitDropButtonHint, EEdition::Phone);

}  // namespace
}  // namespace Playtest
