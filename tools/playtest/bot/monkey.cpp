/*
 * Feeds the game random keys, gamepad input, pointing, drags and window changes until the time is
 * up. Each act is drawn by weight and followed by a random pause. The draws come from the monkey's
 * own generator, so a run depends on its seed and on how the game responds. At the end everything
 * is released and the feed is drained.
 */
#include "playtest/bot/monkey.h"

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "utils/array_utils.h"

namespace Playtest {
namespace {

using Engine::InputFeed;
using Engine::Vec2;

constexpr int kFinger = 7;
constexpr int kLongestPauseFrames = 25;

}  // namespace

void Monkey::RampageFor(double seconds) {
    // The clock is read only between acts, so the last one may run past the end.
    for (const double end = _sandbox.Seconds() + seconds; _sandbox.Seconds() < end;) {
        // Out of a hundred acts, about 25 are keys, 25 gamepad, 28 controls, 12 arbitrary points,
        // 9 drags and 1 a window change.
        const int roll = _chance.Next(100);
        if (roll < 25) {
            PressKey();
        } else if (roll < 50) {
            UseGamepad();
        } else if (roll < 78) {
            PointAtControl();
        } else if (roll < 90) {
            Point(AnyPoint());
        } else if (roll < 99) {
            Drag();
        } else {
            DisturbWindow();
        }
        _sandbox.RunFrames(_chance.Next(kLongestPauseFrames));
    }
    LetGo();
}

void Monkey::PressKey() {
    using enum Engine::EKey;
    // Space is listed twice, which doubles its chance.
    static const std::vector kKeys{LeftArrow, RightArrow, UpArrow, DownArrow, Space, Space, Return,
                                   Escape,    Tab,        Delete,  B,         C,     E,     F,
                                   G,         H,          Q,       R,         T,     V,     X};
    const Engine::EKey key = Utils::ArrayUtils::RandomItem(kKeys, _chance);
    InputFeed::SetKey(key, true);
    // Text arrives along with the key, as a character outside ASCII that takes more than one byte
    // in UTF-8.
    InputFeed::TypeText("é");
    _sandbox.RunFrames(_chance.Next(kLongestPauseFrames));
    InputFeed::SetKey(key, false);
}

void Monkey::UseGamepad() {
    const std::vector<Engine::Controller> gamepads = Engine::Input::Gamepads();
    // Without a pad, the turn is spent on connecting one.
    if (gamepads.empty()) {
        InputFeed::ConnectGamepad();
        _sandbox.RunUntil(InputFeed::IsIdle);
        return;
    }
    using enum Engine::EGamepadElement;
    // The upper bound is exclusive, so the + 1 lets `RightStickY` be drawn too. Elements from
    // `LeftStickX` on get any value from -1 to 1; those before it are pressed fully.
    const auto element = static_cast<Engine::EGamepadElement>(_chance.Next(1, static_cast<int>(RightStickY) + 1));
    InputFeed::SetGamepadElement(gamepads.front().Id, element,
                                 element >= LeftStickX ? _chance.Range(-1.0f, 1.0f) : 1.0f);
    _sandbox.RunFrames(_chance.Next(kLongestPauseFrames));
    // About once in thirty times the pad is unplugged with the element still held, and then there
    // is no pad left to reset.
    if (_chance.Next(30) == 0) {
        InputFeed::DisconnectGamepad(gamepads.front().Id);
        _sandbox.RunUntil(InputFeed::IsIdle);
    } else {
        InputFeed::SetGamepadElement(gamepads.front().Id, element, 0.0f);
    }
}

void Monkey::Point(Vec2 screen) {
    // A phone gets only a tap; elsewhere the pointer moves, the wheel turns by -1, 0 or 1, and one
    // click in about eight is a right click.
    if (_sandbox.Settings().Phone) {
        InputFeed::TapScreen(screen);
        return;
    }
    InputFeed::MoveMouse(screen);
    InputFeed::Scroll({0.0f, _chance.Next(-1, 2)});
    InputFeed::Click(screen, _chance.Next(8) == 0 ? Engine::EMouseButton::Right : Engine::EMouseButton::Left);
}

void Monkey::PointAtControl() {
    if (const Engine::Selectable* control = Utils::ArrayUtils::RandomItem(Engine::Selectable::AllEnabled(), _chance)) {
        Point(Engine::RectOf(*control).ScreenRect().Center());
    }
}

void Monkey::Drag() {
    const bool byFinger = _sandbox.Settings().Phone;
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    if (byFinger) {
        InputFeed::BeginTouch(kFinger, from);
    } else {
        InputFeed::MoveMouse(from);
        InputFeed::SetMouseButton(Engine::EMouseButton::Left, true);
    }
    // Uneven steps make the drag fast or slow, from 4 points to about 50. The loop stops before a
    // share of 1, so the release happens a little short of `to`.
    for (float share = 0.0f; share < 1.0f; share += _chance.Range(0.02f, 0.3f)) {
        _sandbox.RunFrames();
        const Vec2 point = Engine::Lerp(from, to, share);
        byFinger ? InputFeed::MoveTouch(kFinger, point) : InputFeed::MoveMouse(point);
    }
    byFinger ? InputFeed::EndTouch(kFinger) : InputFeed::SetMouseButton(Engine::EMouseButton::Left, false);
}

// Resizes the window while the game is unfocused and paused, with all input released, and lets
// some frames pass in that state. Pause and focus are then restored in reverse order.
void Monkey::DisturbWindow() {
    static const std::vector<Engine::Vec2Int> kSizes{{1280, 720}, {1440, 1080}, {2560, 1080}, {1920, 1080}};
    Engine::Application::SetFocused(false);
    Engine::Application::SetPaused(true);
    InputFeed::ReleaseAll();
    const Engine::Vec2Int size = Utils::ArrayUtils::RandomItem(kSizes, _chance);
    Engine::Screen::SetSize(size.x, size.y);
    _sandbox.RunFrames(_chance.Next(kLongestPauseFrames));
    Engine::Application::SetPaused(false);
    Engine::Application::SetFocused(true);
}

void Monkey::LetGo() {
    InputFeed::ReleaseAll();
    // The releases are only queued until the feed is idle, so the wait makes sure that they
    // arrive.
    _sandbox.RunUntil(InputFeed::IsIdle);
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open,
    // and the same seed should give the same point.
    const float x = _chance.Range(0.0f, 1.0f);
    return Vec2(x, _chance.Range(0.0f, 1.0f)) * Engine::Screen::Size();
}

}  // namespace Playtest
