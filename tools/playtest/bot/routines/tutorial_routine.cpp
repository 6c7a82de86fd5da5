/*
 * Follows the hints of the touch tutorial. HasHintToFollow decides whether the current hint is one
 * for this routine, and FollowHint gives it time to pass before it swipes, chooses, taps or
 * accepts. A hint is recognised by its pointer: it counts as done once CurrentHint returns a
 * different one or null.
 */
#include <array>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/run/game.h"
#include "mobile/tutorial/toggle_holder.h"
#include "mobile/tutorial/touch_tutorial.h"
#include "mobile/tutorial/touch_tutorial_tap_target.h"
#include "platforms/runtime.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"
#include "ui/items/big_item_display.h"
#include "ui/tabs/item_reward_display.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

using enum Mobile::TutorialState;
using Mobile::TouchTutorial;

constexpr double kReadingSeconds = 1.5;
constexpr double kLongestSwipe = 4.0;

const Mobile::Hint* CurrentHint() {
    const bool isTaught = RunningGame() && TouchTutorial::Instance;
    return isTaught ? Mobile::HintOf(TouchTutorial::Instance->CurrentTutorialState()) : nullptr;
}

// Uses the run unchecked. Callers get here with a hint in hand, and CurrentHint gives none without
// a run.
const Engine::Component* DetailsButtonOfPickedCard() {
    for (const auto* card : RunningGame()->PopupWindow->Owner().GetAllInChildren<UI::ItemRewardDisplay>()) {
        if (card->IsPicked) {
            return card->ItemDisplay->ShowDetailsButton;
        }
    }
    return nullptr;
}

/// Where the hint sends the player's finger, if anywhere.
std::optional<Engine::Vec2> PlaceToTap(const Mobile::Hint& hint) {
    // Only the mouse scheme gets a place to tap; under any other, the accept button is what
    // remains.
    if (Platforms::Runtime::CurrentControlScheme != Platforms::EControlScheme::Mouse) {
        return std::nullopt;
    }
    if (hint.State == PopupRewardCloseItemInfo) {
        return Engine::Screen::Size() * 0.5f;
    }
    // A target registered for the state wins. The picked card's details button and the tutorial's
    // pointed button are only fallbacks.
    const Engine::Component* target = Mobile::TouchTutorialTapTarget::TryGetTapTarget(hint.State);
    if (!target) {
        target = hint.State == PopupRewardTapItemInfo ? DetailsButtonOfPickedCard()
                                                      : TouchTutorial::Instance->PointedButton();
    }
    return target ? std::optional(Engine::RectOf(*target).ScreenRect().Center()) : std::nullopt;
}

/// Seeds take turns with the three ways of dropping the claw, so that a batch of runs plays with all of them.
void ChooseDropByTouch(Bot& bot) {
    static constexpr std::array kChoices{"Tap", "DoubleTap", "Button"};
    const Mobile::ToggleHolder* choice = Engine::FindFirst<Mobile::ToggleHolder>();
    // Seeds 0, 1 and 2 give Tap, DoubleTap and Button, and 3 starts over. The unsigned cast keeps
    // the index in range for a negative seed too.
    const char* name = kChoices.at(static_cast<size_t>(bot.Game().Seed()) % kChoices.size());
    Engine::SceneObject* toggle = choice ? choice->Owner().FindDescendant(name) : nullptr;
    if (toggle && bot.Hand().Press(toggle->Get<UI::ExposedButton>())) {
        Engine::Log::Info("The bot drops the claw by {}", name);
    }
}

/// Walking and dropping the claw are left to the routines that do so anyway.
bool HasHintToFollow() {
    const Mobile::Hint* hint = CurrentHint();
    if (hint && hint->Kind == Mobile::EHintKind::Gesture) {
        // Of the gesture hints only claw movement is followed, and only while the claw may move.
        return hint->State == ClawMovement && RunningGame()->ClawMachine->ClawMovementAllowed();
    }
    return hint && (hint->HasAcceptButton() || PlaceToTap(*hint));
}

void FollowHint(Bot& bot) {
    const Mobile::Hint* hint = CurrentHint();
    // Needs a hint that is not null, as HasHintToFollow has established; it is dereferenced below
    // once the wait runs out.
    const auto isDone = [hint] { return CurrentHint() != hint; };
    if (bot.Game().RunUntil(isDone, kReadingSeconds)) {
        return;
    }
    if (hint->State == ClawMovement) {
        bot.Hand().Steer(1);
        bot.Game().RunUntil(isDone, kLongestSwipe);
        // Steering stays on until it is set back, so this follows whether the hint passed or the
        // time ran out.
        bot.Hand().Steer(0);
        return;
    }
    if (hint->State == ClawDropQuestion) {
        // No return here: the choice leaves the hint to be tapped or accepted below.
        ChooseDropByTouch(bot);
    }
    if (const std::optional<Engine::Vec2> place = PlaceToTap(*hint)) {
        bot.Hand().Click(*place);
    }
    // Checked again because the tap may have ended the hint, and accepting now would answer the
    // next one.
    if (!isDone()) {
        bot.Hand().Press(&TouchTutorial::Instance->AcceptButton());
    }
}

const BotRoutine kTutorial("tutorial", EBotLayer::Interruption, HasHintToFollow, FollowHint);

}  // namespace
}  // namespace Playtest
