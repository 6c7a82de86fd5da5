/*
 * Covers the room at full alpha and fades that cover out over half a second, leaving it
 * transparent from creation until it is first used.
 */
#include "ui/hud/room_enter_screen.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace UI {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

FIELDS(RoomEnterScreen) {
    FIELD(Canvas).Required();
}

void RoomEnterScreen::OnCreate() {
    Canvas->Alpha = 0.0f;
}

Engine::Task RoomEnterScreen::ShowAndHide() {
    Canvas->Alpha = 1.0f;
    Engine::Tweens::Field(*Canvas, Canvas->Alpha, 0.0f, kFadeSeconds);
    // The tween runs by itself, so this equal wait is what makes the task end with the fade.
    co_await Engine::Seconds(kFadeSeconds);
}

}  // namespace UI
