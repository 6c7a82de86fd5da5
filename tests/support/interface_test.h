#pragma once

#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/ui/rect_transform.h"
#include "support/platform_test.h"

/// An overlay canvas to put things on, and hands to work it with.
class InterfaceTest : public PlatformTest {
protected:
    /// `children` is the text of the canvas's `Children`.
    void Show(const std::string& children) {
        _canvas = &Spawn("Canvas: {}\nChildren:\n" + children);
        RunFrames();
    }

    Engine::SceneObject& Find(std::string_view name) const {
        Engine::SceneObject* object = _canvas->FindDescendant(name);
        return object ? *object : throw std::invalid_argument("no such object: " + std::string(name));
    }

    template <class T>
    T& Get(std::string_view name) const {
        return *Engine::Ref<T>(Find(name).Get<T>());
    }

    Engine::Vec2 CenterOf(std::string_view name) const {
        return Get<Engine::RectTransform>(name).ScreenRect().Center();
    }

    /// In screen pixels: left, bottom, right, top.
    void ExpectEdges(std::string_view name, const std::array<float, 4>& edges) const {
        const Engine::Rect rect = Get<Engine::RectTransform>(name).ScreenRect();
        EXPECT_THAT((std::array{rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y}),
                    ::testing::Pointwise(::testing::FloatNear(0.05f), edges))
            << name;
    }

    /// Runs frames until all input has arrived and been answered.
    static void Settle() {
        RunUntil(Engine::InputFeed::IsIdle);
        RunFrames(2);
    }

    void Click(std::string_view name, Engine::EMouseButton button = Engine::EMouseButton::Left) const {
        Engine::InputFeed::Click(CenterOf(name), button);
        Settle();
    }

    static void Drag(Engine::Vec2 from, Engine::Vec2 to) {
        Engine::InputFeed::MoveMouse(from);
        Engine::InputFeed::SetMouseButton(Engine::EMouseButton::Left, true);
        Settle();
        Engine::InputFeed::MoveMouse(to);
        // Long enough at rest that letting go flings nothing.
        RunSeconds(1.0);
        Engine::InputFeed::SetMouseButton(Engine::EMouseButton::Left, false);
        Settle();
    }

    static void Tap(Engine::EKey key) {
        Engine::InputFeed::TapKey(key);
        Settle();
    }

    void Tap(Engine::EGamepadElement button) {
        _gamepad = _gamepad ? _gamepad : Engine::InputFeed::ConnectGamepad();
        Engine::InputFeed::TapGamepadButton(*_gamepad, button);
        Settle();
    }

private:
    Engine::Ref<Engine::SceneObject> _canvas;
    std::optional<int> _gamepad;
};
