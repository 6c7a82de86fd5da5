#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Camera;
class CanvasGroup;
class LayoutElement;
class RectTransform;
}  // namespace Engine

namespace Mobile {

/// Keeps a layout element square, and as large as one side of a rectangle allows.
class CalculateHeightFromWidth final : public Engine::Component {
    REFLECT(CalculateHeightFromWidth, Engine::Component);

    enum class EAxis { Horizontal = 0, Vertical = 1 };

private:
    void Update() override;

    Engine::Ref<Engine::LayoutElement> _layoutElement;
    Engine::Ref<Engine::RectTransform> _parent;
    float _maxValue = 0.0f;
    float _padding = 0.0f;
    EAxis _controllAxis = EAxis::Horizontal;
    float _currentValue = 0.0f;
};

/// Stretches its rectangle, on an overlay canvas, from its pivot to where an object of the world appears. It stays
/// invisible until the camera has settled on the claw machine.
class CalculateWitdhFromWorldAnchor final : public Engine::Component {
    REFLECT(CalculateWitdhFromWorldAnchor, Engine::Component);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Engine::Task AppearOnceSettled();
    Engine::Task FollowScreenSize();
    void CalculateWidth();

    Engine::Ref<Engine::SceneObject> _worldTransformEdge;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Camera> _camera;
    float _previousWidth = 0.0f;  ///< Screen pixels.
};

/// Asks the layout above for a width in proportion to the height that it has.
class SetPreferredWidthByHeight final : public Engine::Component {
    REFLECT(SetPreferredWidthByHeight, Engine::Component);

private:
    void Start() override;
    void Update() override;

    float _targetAspectRatio = 1.777778f;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
};

}  // namespace Mobile
