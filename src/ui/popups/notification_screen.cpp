/*
 * Each notice is a copy of the template, and its whole life is one task: fade in, wait, fade out,
 * destroy. Nothing queues or limits the notices, so several may be running theirs side by side.
 */
#include "ui/popups/notification_screen.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace UI {
namespace {

// In alpha per second of real time: a full fade from 0 to 1 takes 1 / 5 = 0.2 seconds.
constexpr float kFadePerSecond = 5.0f;

}  // namespace

FIELDS(NotificationItem) {
    FIELD(Label).Required();
    FIELD(Icon).Required();
    FIELD(Canvas).Required();
    FIELD(StayTime);
}

FIELDS(NotificationScreen) {
    FIELD(NotificationTemplate).Required();
    FIELD(NotificationContainer).Required();
}

void NotificationItem::Init(std::string text, const Engine::Sprite* icon) {
    Label->SetText(std::move(text));
    Icon->SetSprite(icon);
    Canvas->Alpha = 0.0f;
    StartTask(Live());
}

Engine::Task NotificationItem::FadeTo(float alpha) {
    while (!Engine::Approximately(Canvas->Alpha, alpha)) {
        Canvas->Alpha = Engine::MoveTowards(Canvas->Alpha, alpha, kFadePerSecond * Engine::Time::RealDelta());
        co_await Engine::NextFrame();
    }
}

Engine::Task NotificationItem::Live() {
    const Engine::TaskHandle fadeIn = StartTask(FadeTo(1.0f));
    co_await Engine::RealSeconds(StayTime);
    // With a StayTime below 0.2 seconds the fade in would still be running, and the two loops
    // would pull the same alpha in opposite directions.
    fadeIn.Stop();
    co_await FadeTo(0.0f);
    Engine::Destroy(Owner());
}

void NotificationScreen::AddNotification(std::string text, const Engine::Sprite* icon) {
    Engine::Instantiate(NotificationTemplate, NotificationContainer.Get())->Init(std::move(text), icon);
}

void NotificationScreen::Clear() {
    // The loop runs over a copy, so that destroying children cannot disturb it.
    for (Engine::SceneObject* notice : std::vector(NotificationContainer->Children())) {
        Engine::Destroy(notice);
    }
}

}  // namespace UI
