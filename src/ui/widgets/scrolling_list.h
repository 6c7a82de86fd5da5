#pragma once

#include "engine/scene/component.h"
#include "platforms/input/input_action_ids.h"

namespace Engine {
class Scrollbar;
class ScrollView;
}  // namespace Engine

namespace UI {

/// Scrolls a bar with the vertical axis of the keys or the gamepad.
class ScrollingList : public Engine::Component {
    REFLECT(ScrollingList, Engine::Component);

    Engine::Ref<Engine::Scrollbar> Scrollbar;

    /// One frame's worth of that, at the player's scroll speed. A list that lies beside a grid steered by the vertical
    /// axis scrolls by an axis of its own.
    static void ScrollByInput(Engine::Scrollbar& scrollbar,
                              Platforms::InputActionIds axis = Platforms::InputActionIds::UIVertical);

protected:
    void Update() override;
};

/// Keeps the focused element of a scroll view in sight, unless the mouse is in use.
class SnapScrollToSelection final : public Engine::Component {
    REFLECT(SnapScrollToSelection, Engine::Component);

    Engine::Ref<Engine::ScrollView> ScrollView;

private:
    void Update() override;
};

}  // namespace UI
