#pragma once

#include <functional>

#include "ui/widgets/exposed_button.h"
#include "ui/widgets/hover_effects.h"

namespace UI {

/// A button that a click picks and the next one unpicks. It grows a little under the pointer or the focus.
class ChoiceButton : public ExposedButton {
    REFLECT(ChoiceButton, ExposedButton);

    Engine::Ref<Engine::SceneObject> MultiSelectObject;
    Engine::Ref<Engine::SceneObject> SingleSelectObject;
    bool IsPicked = false;

    /// `canSelect` is asked before each pick, and may unpick other buttons to make room.
    void Init(bool multiSelect, std::function<bool(ChoiceButton&)> canSelect);

protected:
    void Update() override;

private:
    void UpdateScale();

    HoverScaler _scaler;
    bool _wasScaledUp = false;
    bool _multiSelect = false;
    std::function<bool(ChoiceButton&)> _canSelectFunction;
};

}  // namespace UI
