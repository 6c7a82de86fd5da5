#pragma once

#include "engine/core/event.h"
#include "kest/common/component_publisher.h"

namespace Mobile {

/// Tells the phone's layouts, once a frame at most, that the device was turned or its window resized.
class ScreenSizeChangeDetector final : public Kest::ComponentPublishBehaviour<ScreenSizeChangeDetector> {
    REFLECT(ScreenSizeChangeDetector, Engine::Component);

    static inline Engine::Event<> OnScreenSizeChanged;

    Engine::Vec2 ScreenSize() const { return _lastScreenSize; }
    float AspectRatio() const { return _lastScreenSize.x / _lastScreenSize.y; }

    void ResetStatics() override;

private:
    void OnPublish() override;
    void Update() override;

    Engine::Vec2 _lastScreenSize{0.0f};
};

}  // namespace Mobile
