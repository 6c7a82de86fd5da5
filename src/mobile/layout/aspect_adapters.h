#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasScaler;
}

namespace Mobile {

/// Scales a canvas by the screen's height on a phone, and by its width on a tablet.
class CanvasScaleAspectChangeListener final : public Engine::Component {
    REFLECT(CanvasScaleAspectChangeListener, Engine::Component);

    /// Both are raised whenever the shape of the screen is looked at, with whether it is of that kind.
    Engine::Event<bool> TabletAspectRatioActive;
    Engine::Event<bool> PhoneAspectRatioActive;

private:
    void OnEnable() override;
    void Start() override { Evaluate(); }
    void OnDisable() override;

    void Evaluate() const;

    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    std::vector<Engine::Ref<Engine::SceneObject>> _tabletObjects;  ///< Active on tablets only.
    std::vector<Engine::Ref<Engine::SceneObject>> _phoneObjects;
};

/// Narrows the camera on its object to 16:9, with bars, for the screen that it starts on.
class CameraStretchFix final : public Engine::Component {
    REFLECT(CameraStretchFix, Engine::Component);

private:
    void Start() override;
};

}  // namespace Mobile
