/*
 * Holds what the devices share: choosing the device, the checks before a press, and the pointing
 * logic for mouse and touch. `Press` filters out controls that cannot be used and leaves the rest
 * to the device's `Reach`. For pointing devices, `Reach` and `Pick` bring the target into view and
 * then use the device's own `Scroll` and `Click`.
 */
#include "playtest/bot/hands/hands.h"

#include "engine/input/input_feed.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {

std::unique_ptr<Hands> Hands::For(Sandbox& sandbox) {
    switch (sandbox.Settings().Input) {
        case EInputKind::Gamepad:
            return MakeGamepadHands(sandbox);
        case EInputKind::Touch:
            return MakeTouchHands(sandbox);
        case EInputKind::Mouse:
            break;
    }
    return MakeMouseHands(sandbox);
}

// The tests run from left to right: null is ruled out before the control is touched, and `Reach`,
// the only one that sends input, comes last.
bool Hands::Press(Engine::Selectable* control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable() && Reach(*control);
}

// A horizontal part wins over a vertical one, and positive y is up. A zero direction would come
// out as down.
void Hands::Step(Engine::Vec2Int direction) {
    using enum Platforms::InputActionIds;
    if (direction.x != 0) {
        Trigger(direction.x > 0 ? UIRightButton : UILeftButton);
    } else {
        Trigger(direction.y > 0 ? UIUpButton : UIDownButton);
    }
}

void Hands::Settle() const {
    _sandbox.RunUntil(Engine::InputFeed::IsIdle);
    // An idle feed only means that the input was handed over; the extra frames give the game time
    // to respond.
    _sandbox.RunFrames(2);
}

bool PointingHands::Pick(const UI::ItemDeckDisplay& grid, int cell) {
    const Engine::Ref<UI::ItemDisplay> target = grid.Items.at(cell);
    // Turns back first, until the cell's page shows or the button can no longer be pressed, and
    // then forward in the same way. The page at the start therefore need not be known.
    for (UI::ExposedButton* turn : {grid.PreviousPageButton, grid.NextPageButton}) {
        while (!target->Owner().IsActiveSelf() && Press(turn)) {
        }
    }
    if (!Engine::EventSystem::IsReachable(target->Owner())) {
        return false;
    }
    // A second click would let go of it again.
    if (grid.SelectionGroup->SelectedItem != target) {
        Click(Engine::RectOf(*target).ScreenRect().Center());
    }
    return true;
}

bool PointingHands::Reach(Engine::Selectable& control) {
    constexpr int kMostScrolls = 60;
    const Engine::Ref<Engine::Selectable> target = &control;
    const auto center = [&target] { return Engine::RectOf(*target).ScreenRect().Center(); };
    for (int scrolls = 0; target && !Engine::EventSystem::IsReachable(target->Owner()); ++scrolls) {
        const auto* view = target->Owner().GetInParents<Engine::ScrollView>();
        const Engine::Rect window = view ? view->Viewport().ScreenRect() : Engine::Rect{};
        // Gives up when there is nothing to scroll, when the middle is already inside the window
        // and so something else must be in the way, or after 60 scrolls.
        if (!view || window.Contains(center()) || scrolls == kMostScrolls) {
            return false;
        }
        // A control below the window needs its content moved up, hence 1; one above needs -1.
        Scroll(window.Center(), center().y < window.Center().y ? 1 : -1);
    }
    if (!target) {
        return false;
    }
    Click(center());
    return true;
}

}  // namespace Playtest
