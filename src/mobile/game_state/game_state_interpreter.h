#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "mobile/game_state/game_state.h"

namespace Mobile {

/// Works out from the run's screens which `GameState` it is in.
class GameStateInterpreter final : public Engine::Component {
    REFLECT(GameStateInterpreter, Engine::Component);

public:
    static inline Engine::Event<GameState> OnStateEnter;
};

}  // namespace Mobile
