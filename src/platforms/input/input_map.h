#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/controls.h"
#include "platforms/input/input_action_ids.h"

namespace Platforms {

/// What triggers some actions. Prompts show the first key and the first gamepad element.
struct ActionBindings {
    REFLECT_STRUCT(ActionBindings);

    std::vector<InputActionIds> Actions;
    std::vector<Engine::EKey> Keys;
    std::vector<Engine::EGamepadElement> Gamepad;
    Engine::EAxisRange StickRange = Engine::EAxisRange::Full;
    std::vector<Engine::EKey> NegativeKeys;  ///< With the next: what pushes an axis left or down.
    std::vector<Engine::EGamepadElement> NegativeGamepad;

    void AppendTo(std::vector<Engine::Binding>& bindings, InputActionIds action) const;
};

class InputMap final : public Engine::Asset {
    REFLECT(InputMap, Engine::Asset);

public:
    std::vector<ActionBindings> Bindings;

    /// Makes these the engine's bindings.
    void Apply() const;
};

/// Chooses which of a gamepad's face buttons accepts and which cancels.
class ControllerAcceptUtility {
public:
    static void AddSwapRuleSet();
    static void ClearRuleSets();
};

}  // namespace Platforms
