/*
 * Turns a primary click or a submit into one OnClick event, provided the button is interactable.
 */
#include "engine/ui/controls/button.h"

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(Button) {}

void Button::OnSubmit() {
    if (IsInteractable()) {
        OnClick.Raise();
    }
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) {
        OnSubmit();
    }
}

}  // namespace Engine
