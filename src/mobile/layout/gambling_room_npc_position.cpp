/*
 * Slides an object between its original x and a side position whenever the game state changes.
 * Creation places it at once, without a tween, and later changes animate it; both take their goal
 * from the same function, which looks at the current state and the claw input setting.
 */
#include "mobile/layout/gambling_room_npc_position.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "mobile/game_state/game_state_interpreter.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"

namespace Mobile {

FIELDS(GamblingRoomNpcPosition) {
    FIELD(_npcTransform).Required();
    FIELD(_adjustedLocalXPosition);
    FIELD(_tweenDuration);
    FIELD(_ease);
}

void GamblingRoomNpcPosition::OnCreate() {
    // This has to be read before the next line moves the object, or the side position could become
    // the default.
    _defaultLocalXPosition = _npcTransform->LocalPosition().x;
    _npcTransform->SetLocalPosition({TargetX(), _npcTransform->LocalPosition().y});
    GameStateInterpreter::OnStateChanged.Subscribe(this, [this](GameState, GameState) { Slide(); });
}

float GamblingRoomNpcPosition::TargetX() const {
    const GameState state = GameStateInterpreter::CurrentGameState();
    const bool isAside =
        (state == GameState::Paused || state == GameState::Pachinko) &&
        Platforms::Runtime::Settings->ActiveSettings.ClawTouchInput == Platforms::ClawTouchInput::Button;
    return isAside ? _adjustedLocalXPosition : _defaultLocalXPosition;
}

void GamblingRoomNpcPosition::Slide() const {
    // A change of state during a slide would otherwise leave two tweens competing for the same x.
    Engine::Tweens::Kill(*_npcTransform);
    Engine::Tweens::LocalMoveX(*_npcTransform, TargetX(), _tweenDuration).SetEase(_ease);
}

}  // namespace Mobile
