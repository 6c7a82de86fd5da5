#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace UI {

/// One notice: it fades in, stays, fades out and removes itself, whether or not the game is paused.
class NotificationItem final : public Engine::Component {
    REFLECT(NotificationItem, Engine::Component);

public:
    Engine::Ref<Engine::Label> Label;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::CanvasGroup> Canvas;
    float StayTime = 4.0f;  ///< Seconds from its creation until it starts to fade out.

    void Init(std::string text, const Engine::Sprite* icon);

private:
    Engine::Task FadeTo(float alpha);
    Engine::Task Live();
};

/// Stacks the notices of what the player has unlocked, above everything else.
class NotificationScreen final : public Engine::Component {
    REFLECT(NotificationScreen, Engine::Component);

public:
    Engine::Ref<NotificationItem> NotificationTemplate;
    Engine::Ref<Engine::SceneObject> NotificationContainer;

    void AddNotification(std::string text, const Engine::Sprite* icon);
    void Clear();
};

}  // namespace UI
