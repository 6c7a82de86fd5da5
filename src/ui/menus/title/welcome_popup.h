#pragma once

#include "engine/scene/component.h"

namespace UI {

class ExposedButton;

/// A greeting, which shows at most once in a launch.
class WelcomePopup final : public Engine::Component {
    REFLECT(WelcomePopup, Engine::Component);

public:
    Engine::Ref<ExposedButton> StartButton;
    Engine::Ref<ExposedButton> DiscordButton;

    void Show(bool show);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

protected:
    void OnEnable() override;

private:
    void Update() override;

    static inline bool _hasShown = false;
};

}  // namespace UI
