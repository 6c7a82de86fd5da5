#pragma once

#include <optional>

#include "engine/input/controls.h"
#include "engine/scene/component.h"
#include "platforms/input/input_action_ids.h"

namespace Engine {
class Button;
class Image;
enum class EDirection;
}  // namespace Engine

namespace UI {

/// The direction whose button went down in this frame; of several, the first of right, left, down and up.
/// `primaryOnly` listens to the primary direction actions in place of the general ones.
std::optional<Engine::EDirection> PressedDirection(bool primaryOnly = false);

/// Gives the image the key or gamepad button of an action, and switches it off where there is none.
void ShowGlyph(Engine::Image& image, Platforms::InputActionIds action);

/// Shows the key or gamepad button of an action.
class InputGlyphIcon final : public Engine::Component {
    REFLECT(InputGlyphIcon, Engine::Component);

    Engine::Ref<Engine::Image> Sprite;
    bool DontShowInMouseMode = false;  ///< Keeps the image hidden, in every control scheme.
    Platforms::InputActionIds Action = Platforms::InputActionIds::None;

protected:
    void Start() override { Update(); }

private:
    void Update() override;
};

/// Clicks a plain button, locked or not, when a key goes down.
class ButtonKeybind final : public Engine::Component {
    REFLECT(ButtonKeybind, Engine::Component);

    Engine::EKey Key = Engine::EKey::None;
    Engine::Ref<Engine::Button> Button;

private:
    void Update() override;
};

}  // namespace UI
