/*
 * Draws an on-screen joystick from what the touch controller reports. The start of a contact sets
 * the anchor, each frame with an active contact places the knob relative to it, and the end of a
 * swipe glides the knob back to the centre. Whether the whole group is visible is decided
 * separately each frame from the game state and the kind of contact, and is faded rather than
 * switched.
 */
#include "mobile/input/touch_controller_ui.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "mobile/input/touch_controller.h"

namespace Mobile {
namespace {

constexpr float kHeightOnMap = 350.0f;
constexpr float kHeightElsewhere = 100.0f;
constexpr float kReturnSeconds = 0.1f;

}  // namespace

FIELDS(TouchControllerUi) {
    FIELD(_joystickCenter).Required();
    FIELD(_joystickTransform).Required();
    FIELD(_centerVisual).Required();
    FIELD(_centerVisualRectTransform).Required();
    FIELD(_canvasGroup).Required();
    FIELD(_maxRadius);
}

void TouchControllerUi::Start() {
    HideVisual();
    GameStateInterpreter::OnStateEnter.Subscribe(this, [this](GameState state) {
        _centerVisualRectTransform->SetHeight(state == GameState::Map ? kHeightOnMap : kHeightElsewhere);
    });
}

void TouchControllerUi::Update() {
    const TouchController* touch = TouchController::Instance;
    if (!touch) {
        return;
    }
    if (touch->TouchStart()) {
        // The return glide of an earlier swipe may still be running and would pull the knob away
        // from the finger.
        Engine::Tweens::Kill(*_joystickTransform);
        _startScreenPosition = touch->ScreenPosition();
        _joystickCenter->SetPosition(_startScreenPosition);
    }
    if (touch->SwipeRelease()) {
        // Real time lets the knob return even while game time is paused or slowed.
        Engine::Tweens::LocalMove(*_joystickTransform, Engine::Vec2(0.0f), kReturnSeconds).UseRealTime();
    }
    if (touch->TouchActive()) {
        PlaceKnob(*touch);
    }
    using enum GameState;
    const GameState state = GameStateInterpreter::CurrentGameState();
    // Where a touch may drop the claw, any contact shows the joystick; otherwise it takes a swipe.
    const bool isActive = Gameplay::ClawMachine::IsTouchDropAllowed() ? touch->TouchActive() : touch->SwipeActive();
    _fade.Step(*_canvasGroup,
               (state == Map || state == Dungeon || state == Pachinko) && isActive && !touch->ClawPressed());
}

void TouchControllerUi::PlaceKnob(const TouchController& touch) {
    Engine::Vec2 offset = touch.ScreenPosition() - _startScreenPosition;
    // Off the map only sideways movement counts, so the knob slides along a horizontal line.
    if (GameStateInterpreter::CurrentGameState() != GameState::Map) {
        offset.y = 0.0f;
    }
    // The radius is scaled to the canvas: 125 at a scale of 2 lets the knob travel 250 from the
    // anchor. A finger nearer than that has the knob directly under it.
    const float radius = _maxRadius * Owner().WorldScale().x;
    _joystickTransform->SetPosition(Engine::MoveTowards(_startScreenPosition, _startScreenPosition + offset, radius));
    _centerVisual->Alpha = touch.ClampedMagnitude();
}

}  // namespace Mobile
