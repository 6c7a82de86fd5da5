#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class CanvasGroup;
}

namespace Mobile {

/// A veil behind a hint. While it is shown it keeps touches from the game, and reports them.
class TouchCatcher final : public Engine::Component, public Engine::PointerHandler {
    REFLECT(TouchCatcher, Engine::Component);

    Engine::Event<> OnPointerDownDetected;
    Engine::Event<> OnPointerUpDetected;

    /// It blocks, or stops blocking, at once; only the veil fades. `forced` acts even if nothing changes.
    void Show(bool active, bool forced = false, bool instant = false);
    bool IsShown() const { return _shown; }

    void OnPointerDown(const Engine::PointerEvent&) override { OnPointerDownDetected.Raise(); }
    void OnPointerUp(const Engine::PointerEvent&) override { OnPointerUpDetected.Raise(); }

private:
    void Start() override { Show(_activeOnStart, true, true); }

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _tweenDuration = 0.1f;
    bool _activeOnStart = false;
    bool _shown = false;
};

}  // namespace Mobile
