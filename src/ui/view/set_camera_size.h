#pragma once

#include "engine/scene/component.h"

namespace UI {

/// Fits the camera on its object to the safe area, so that the same width always shows, and eases it into a close-up.
class SetCameraSize final : public Engine::Component {
    REFLECT(SetCameraSize, Engine::Component);

    float BaseSize = 11.0f;  ///< Half the width that shows, in world units.
    float CloseUpSize = 0.0f;
    Engine::Vec2 CloseUpPosition{0.0f};
    bool Zoomed = false;
    float XOffset = 0.0f;
    float YOffset = 0.0f;

    /// Of the safe area.
    static float GetAspectRatio();

protected:
    void OnCreate() override;

private:
    void Update() override;
    float FittedSize() const;

    Engine::Vec2 _positionVelocity{0.0f};
    float _sizeVelocity = 0.0f;
};

}  // namespace UI
