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

protected:
    void Update() override;
};

}  // namespace UI
