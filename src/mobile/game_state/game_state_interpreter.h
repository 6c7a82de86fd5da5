#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "mobile/game_state/game_state.h"

namespace Mobile {

/// Works out every frame, from the run's screens, which `GameState` it is in.
class GameStateInterpreter final : public Engine::Component {
    REFLECT(GameStateInterpreter, Engine::Component);

    // Raised in this order, all with the new state already current.
    static inline Engine::Event<GameState> OnStateExit;
    static inline Engine::Event<GameState> OnStateEnter;
    /// The new state, then the old.
    static inline Engine::Event<GameState, GameState> OnStateChanged;

    /// Between runs, the last state stays readable.
    static GameState CurrentGameState() { return _currentGameState; }
    static GameState State() { return _currentGameState; }
    static void ClearStatics();

private:
    void OnCreate() override;
    void Update() override;

    static inline GameState _currentGameState = GameState::None;
};

}  // namespace Mobile
