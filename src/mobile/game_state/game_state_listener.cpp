#include "engine/assets/fields.h"
#include "mobile/game_state/game_state_interpreter.h"

namespace Mobile {
namespace {

/// Shows its object in some states and hides it in all others, from the first change of state on.
class GameStateListener final : public Engine::Component {
    REFLECT(GameStateListener, Engine::Component);

private:
    void Start() override {
        GameStateInterpreter::OnStateEnter.Subscribe(
            this, [this](GameState state) { Owner().SetActive(std::ranges::count(_visibleStates, state) > 0); });
    }

    std::vector<GameState> _visibleStates;
};

FIELDS(GameStateListener) {
    FIELD(_visibleStates);
}

}  // namespace
}  // namespace Mobile
