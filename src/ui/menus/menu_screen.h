#pragma once

#include "engine/scene/component.h"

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
};

}  // namespace UI
