/*
 * Links input actions and keys to the interface: reads direction presses, shows the glyph of an
 * action, and clicks a button by key. The components poll in `Update` and keep no state between
 * frames.
 */
#include "ui/widgets/input_prompts.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "platforms/runtime.h"

namespace UI {

std::optional<Engine::EDirection> PressedDirection(bool primaryOnly) {
    using enum Platforms::InputActionIds;
    // The order of the checks sets the priority: right and up pressed in one frame give right, and
    // the up press is lost.
    if (Engine::Input::ActionDown(primaryOnly ? UIPrimaryRightButton : UIRightButton)) {
        return Engine::EDirection::Right;
    }
    if (Engine::Input::ActionDown(primaryOnly ? UIPrimaryLeftButton : UILeftButton)) {
        return Engine::EDirection::Left;
    }
    if (Engine::Input::ActionDown(primaryOnly ? UIPrimaryDownButton : UIDownButton)) {
        return Engine::EDirection::Down;
    }
    if (Engine::Input::ActionDown(primaryOnly ? UIPrimaryUpButton : UIUpButton)) {
        return Engine::EDirection::Up;
    }
    return std::nullopt;
}

void ShowGlyph(Engine::Image& image, Platforms::InputActionIds action) {
    image.SetSprite(action == Platforms::InputActionIds::None ? nullptr : Platforms::Runtime::GetButtonGlyph(action));
    // Follows the sprite and not the action, so an action that has no glyph at the moment hides
    // the image too.
    image.SetEnabled(image.Sprite() != nullptr);
}

FIELDS(InputGlyphIcon) {
    FIELD(Sprite).Required();
    FIELD(DontShowInMouseMode);
    FIELD(Action);
}

void InputGlyphIcon::Update() {
    // Asked again every frame, so the glyph follows a change of device or action.
    ShowGlyph(*Sprite, DontShowInMouseMode ? Platforms::InputActionIds::None : Action);
}

FIELDS(ButtonKeybind) {
    FIELD(Key);
    FIELD(Button).Required();
}

void ButtonKeybind::Update() {
    if (Engine::Input::KeyDown(Key)) {
        Button->OnClick.Raise();
    }
}

}  // namespace UI
