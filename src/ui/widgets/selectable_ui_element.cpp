/*
 * Tracks the focus mark through select, deselect, enable and disable, and switches the
 * `ShowOnSelect` objects to match on each update.
 */
#include "ui/widgets/selectable_ui_element.h"

#include "engine/assets/fields.h"

namespace UI {

FIELDS(SelectableUIElement) {
    FIELD(ShowOnSelect);
}

void SelectableUIElement::OnSelect(bool byPointer) {
    Selectable::OnSelect(byPointer);
    Selected = !byPointer;
}

void SelectableUIElement::OnDeselect() {
    Selectable::OnDeselect();
    Selected = false;
}

void SelectableUIElement::OnEnable() {
    Selectable::OnEnable();
    // `OnDisable` cleared the mark, so it is read back from the base here and does not wait for
    // another `OnSelect`.
    Selected = HasSelection();
}

void SelectableUIElement::OnDisable() {
    Selectable::OnDisable();
    Selected = false;
}

void SelectableUIElement::Update() {
    ShowAll(ShowOnSelect, Selected);
}

void SelectableUIElement::ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool show) {
    for (Engine::SceneObject* object : objects) {
        if (object) {
            object->SetActive(show);
        }
    }
}

}  // namespace UI
