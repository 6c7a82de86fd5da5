#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace UI {
class ExposedButton;
}

namespace Mobile {

/// A button that brings every hint of the tutorial back.
class TutorialReseter final : public Engine::Component {
    REFLECT(TutorialReseter, Engine::Component);

    /// Raised once settings and progress are both saved without any completed step.
    static inline Engine::Event<> OnRequestReset;

    static void RequestReset();

private:
    void Update() override;

    Engine::Ref<UI::ExposedButton> _exposedButton;
};

}  // namespace Mobile
