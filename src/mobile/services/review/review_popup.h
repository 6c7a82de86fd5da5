#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
}

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// The game's own question whether the player would like to rate it.
class ReviewPopup final : public Engine::Component {
    REFLECT(ReviewPopup, Engine::Component);

public:
    /// True for yes.
    Engine::Event<bool> OnAnswerReceived;

    /// Unless `forced`, asking for the state that it is in does nothing.
    void Show(bool active, bool forced);
    bool IsShown() const { return _visible; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasGroup> _popup;
    Engine::Ref<UI::ExposedButton> _acceptButton;
    Engine::Ref<UI::ExposedButton> _cancelButton;
    float _tweenDuration = 0.2f;
    bool _visible = false;
};

}  // namespace Mobile
