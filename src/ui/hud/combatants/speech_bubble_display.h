#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace UI {

/// What a room's host has to say, as one picture.
class SpeechBubbleDisplay final : public Engine::Component {
    REFLECT(SpeechBubbleDisplay, Engine::Component);

public:
    Engine::Ref<Engine::Image> Content;

    void Init(const Engine::Sprite* picture);
};

}  // namespace UI
