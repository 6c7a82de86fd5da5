#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/selectable.h"

namespace UI {

class ExposedButton;

/// A full-screen menu with a way back.
class MenuScreen : public Engine::Component {
    REFLECT(MenuScreen, Engine::Component);

public:
    Engine::Ref<ExposedButton> BackButton;

    void Show(bool show);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    /// Prepares it, each time it is shown.
    virtual void Init() {}
    virtual void BackButtonClicked() { Show(false); }
    /// The navigation layer on its object has got the focus. When it is shown, this comes before `Init`.
    virtual void OnLayerSelected() {}

    void OnMessage(std::string_view name) override;

protected:
    void Update() override;

    /// Makes left and right lead along the controls, and nowhere at the ends.
    template <class Control>
    static void LinkInARow(const std::vector<Engine::Ref<Control>>& controls) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            controls[i]->Navigation.Mode = Engine::ENavigation::Explicit;
            if (i > 0) {
                controls[i]->Navigation.Left = controls[i - 1];
                controls[i - 1]->Navigation.Right = controls[i];
            }
        }
    }
};

}  // namespace UI
