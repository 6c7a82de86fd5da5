#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace UI {

/// The base of the game's selectable widgets: knows whether the keyboard or gamepad focus rests on it, and shows it.
class SelectableUIElement : public Engine::Selectable {
    REFLECT(SelectableUIElement, Engine::Selectable);

    std::vector<Engine::Ref<Engine::SceneObject>> ShowOnSelect;
    bool Selected = false;  ///< A selection made by the pointer does not count.

    bool IsSelected() const { return Selected; }

    void OnSelect(bool byPointer) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool show);
};

}  // namespace UI
