#pragma once

#include "engine/scene/component.h"

namespace UI {

/// A marker that bobs up and down, also while the game is paused.
class HoverSprite final : public Engine::Component {
    REFLECT(HoverSprite, Engine::Component);

public:
    float Amplitude = 0.15f;
    float Frequency = 1.5f;  ///< Bobs a second.

    void Reposition(Engine::Vec2 position);

private:
    void OnCreate() override { _startPos = Owner().Position(); }
    void Update() override;

    Engine::Vec2 _startPos{};
};

}  // namespace UI
