/*
 * Expands the compact groups of the input asset into one flat list for the engine, and switches
 * the engine's accept and cancel buttons.
 */
#include "platforms/input/input_map.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"

namespace Platforms {

FIELDS(ActionBindings) {
    FIELD(Actions).Required();
    FIELD(Keys);
    FIELD(Gamepad);
    FIELD(StickRange);
    FIELD(NegativeKeys);
    FIELD(NegativeGamepad);
}

FIELDS(InputMap) {
    FIELD(Bindings);
}

// Each action of a group gets its own bindings: two actions with one key and one negative key give
// four. The complete list is handed over in one call.
void InputMap::Apply() const {
    std::vector<Engine::Binding> all;
    for (const ActionBindings& bindings : Bindings) {
        for (const InputActionIds action : bindings.Actions) {
            bindings.AppendTo(all, action);
        }
    }
    Engine::Input::SetBindings(std::move(all));
}

void ActionBindings::AppendTo(std::vector<Engine::Binding>& bindings, InputActionIds action) const {
    // Positive bindings come before negative ones and, within each, keys before gamepad elements.
    for (const bool isNegative : {false, true}) {
        for (const Engine::EKey key : isNegative ? NegativeKeys : Keys) {
            bindings.push_back({.Action = action, .Key = key, .IsNegative = isNegative});
        }
        for (const Engine::EGamepadElement element : isNegative ? NegativeGamepad : Gamepad) {
            // Only stick axes use `StickRange`; a button in the same group stays `Full`.
            const Engine::EAxisRange range = Engine::IsStickAxis(element) ? StickRange : Engine::EAxisRange::Full;
            bindings.push_back({.Action = action, .Element = element, .Range = range, .IsNegative = isNegative});
        }
    }
}

void ControllerAcceptUtility::AddSwapRuleSet() {
    Engine::Input::SetAcceptAndCancelSwapped(true);
}

void ControllerAcceptUtility::ClearRuleSets() {
    Engine::Input::SetAcceptAndCancelSwapped(false);
}

}  // namespace Platforms
