#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Mobile {

/// Moves a gambling room's host aside while the phone's drop button is in use.
class GamblingRoomNpcPosition final : public Engine::Component {
    REFLECT(GamblingRoomNpcPosition, Engine::Component);

private:
    void OnCreate() override;

    float TargetX() const;
    void Slide() const;

    Engine::Ref<Engine::SceneObject> _npcTransform;
    float _adjustedLocalXPosition = 7.74f;
    float _tweenDuration = 1.0f;
    Engine::EEase _ease = Engine::EEase::OutQuad;
    float _defaultLocalXPosition = 0.0f;
};

}  // namespace Mobile
