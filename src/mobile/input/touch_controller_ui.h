#pragma once

#include "engine/ui/rect_transform.h"
#include "mobile/input/alpha_follower.h"

namespace Mobile {

class TouchController;

/// The joystick that shows under a finger while it steers or walks. It belongs on an overlay canvas.
class TouchControllerUi final : public Engine::Component {
    REFLECT(TouchControllerUi, Engine::Component);

    void HideVisual() { _canvasGroup->Alpha = 0.0f; }

private:
    void Start() override;
    void Update() override;
    void PlaceKnob(const TouchController& touch);

    Engine::Ref<Engine::SceneObject> _joystickCenter;
    Engine::Ref<Engine::SceneObject> _joystickTransform;  ///< The knob, a child of the centre.
    Engine::Ref<Engine::CanvasGroup> _centerVisual;
    Engine::Ref<Engine::RectTransform> _centerVisualRectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _maxRadius = 125.0f;

    AlphaFollower _fade;
    Engine::Vec2 _startScreenPosition{0.0f};
};

}  // namespace Mobile
