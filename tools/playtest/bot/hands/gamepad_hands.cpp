/*
 * Plays through a gamepad by feeding element values to the input feed and running frames until the
 * game has answered. A control with its own reachable button is pressed directly; otherwise the
 * focus is walked there one move at a time and submitted. Both the walk over controls and the walk
 * over grid cells look again at where the focus really is after each move, so they recover if it
 * lands elsewhere. Input goes through `Gamepad()`, which makes sure that a pad is connected and
 * active before anything is sent.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/event_system.h"
#include "playtest/bot/hands/hands.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

using Engine::EDirection;
using Engine::EGamepadElement;
using Engine::InputFeed;
using Engine::Selectable;
using Platforms::InputActionIds;

// Caps both kinds of walk, so a focus that never arrives ends in a plain false instead of an
// endless loop.
constexpr int kLongestWalk = 100;

std::optional<Engine::Binding> BindingOf(InputActionIds action) {
    return Engine::Input::FirstBinding(action, Engine::EControllerType::Gamepad);
}

// Null both when nothing is selected and when the selected object has no `Selectable`.
Selectable* Focus() {
    const Engine::SceneObject* selected = Engine::EventSystem::Selected();
    return selected ? selected->Get<Selectable>() : nullptr;
}

/// The first move of the shortest way that the focus can take.
std::optional<EDirection> FirstMove(const Selectable& from, const Selectable& to) {
    struct Visit {
        const Selectable* Control;
        std::optional<EDirection> First;
    };
    // A breadth-first search: the vector is the queue and also the record of controls already
    // seen, so loops between neighbours end. The result is empty in two cases, when the focus is
    // already there and when no way leads there; the caller has to tell them apart.
    std::vector<Visit> visits{{&from, std::nullopt}};
    for (std::size_t i = 0; i < visits.size(); ++i) {
        // A copy, because `push_back` below may move the vector's storage and would leave a
        // reference dangling.
        const Visit visit = visits[i];
        if (visit.Control == &to) {
            return visit.First;
        }
        for (const EDirection direction : {EDirection::Left, EDirection::Right, EDirection::Up, EDirection::Down}) {
            const Selectable* next = visit.Control->Neighbour(direction);
            if (next && std::ranges::find(visits, next, &Visit::Control) == visits.end()) {
                // Only a move from the start sets the direction; later ones inherit it. A way of
                // Right, then Down, is thus still answered with Right.
                visits.push_back({next, visit.First.value_or(direction)});
            }
        }
    }
    return std::nullopt;
}

/// Pages lie side by side. Down comes last, since the last row may be short.
InputActionIds MoveInGrid(const UI::ItemDeckDisplay& grid, int from, int to) {
    // Turns a cell's index into a column and row across all pages. With 10 items to a page and 5
    // to a row, cell 17 gives column 17 / 10 * 5 + 17 % 5 = 7 and row 17 % 10 / 5 = 1.
    const auto place = [&grid](int cell) {
        return Engine::Vec2Int(cell / grid.ItemsPerPage * grid.ItemsPerRow + cell % grid.ItemsPerRow,
                               cell % grid.ItemsPerPage / grid.ItemsPerRow);
    };
    const Engine::Vec2Int way = place(to) - place(from);
    if (way.y < 0) {
        return InputActionIds::UIUpButton;
    }
    if (way.x != 0) {
        return way.x < 0 ? InputActionIds::UILeftButton : InputActionIds::UIRightButton;
    }
    return way.y > 0 ? InputActionIds::UIDownButton : InputActionIds::UISubmit;
}

/// Presses a control by its own button if it has one, and otherwise walks the focus there.
class GamepadHands final : public Hands {
public:
    explicit GamepadHands(Sandbox& sandbox) : Hands(sandbox) {}

    void Trigger(InputActionIds action) override { Hold(action, 0.0); }

    void Steer(int direction) override {
        InputFeed::SetGamepadElement(Gamepad(), EGamepadElement::LeftStickX, static_cast<float>(direction));
    }

    bool Pick(const UI::ItemDeckDisplay& grid, int cell) override {
        // Called for its effect alone: the pad has to be the active controller before the grid's
        // selection state is read.
        Gamepad();
        for (int steps = 0; steps < kLongestWalk && grid.IsSelected; ++steps) {
            const auto hovered = std::ranges::find(grid.Items, grid.SelectionGroup->HoveredItem);
            const InputActionIds move = MoveInGrid(grid, static_cast<int>(hovered - grid.Items.begin()), cell);
            Trigger(move);
            if (move == InputActionIds::UISubmit) {
                return true;
            }
        }
        return false;
    }

private:
    /// Plugs one in, also after a relaunch, and shows the game that it is in use.
    int Gamepad() {
        if (Engine::Input::Gamepads().empty()) {
            InputFeed::ConnectGamepad();
            Settle();
        }
        // Looked up on each call and not stored, since a relaunch may leave a different pad or
        // none.
        const int gamepad = Engine::Input::Gamepads().front().Id;
        const auto& active = Engine::Input::LastActiveController();
        if (!active || active->Type != Engine::EControllerType::Gamepad) {
            // What matters is which device the tap comes from: it makes the gamepad the last
            // active controller.
            InputFeed::TapGamepadButton(gamepad, EGamepadElement::LeftStick);
            Settle();
        }
        return gamepad;
    }

    // Pushes the bound element fully, to -1 for a binding on the negative half of an axis and to 1
    // otherwise, then returns it to 0. An action without a gamepad binding sends nothing and only
    // settles.
    void Hold(InputActionIds action, double seconds) {
        if (const auto binding = BindingOf(action)) {
            const float value = binding->Range == Engine::EAxisRange::Negative ? -1.0f : 1.0f;
            InputFeed::SetGamepadElement(Gamepad(), binding->Element, value);
            Game().RunSeconds(seconds);
            InputFeed::SetGamepadElement(Gamepad(), binding->Element, 0.0f);
        }
        Settle();
    }

    /// Like a pointer, a gamepad presses only what the player sees: a control that a click on its middle would reach.
    /// A walk of the focus may first bring it into view, since scroll views follow the focus.
    bool Reach(Selectable& control) override {
        // Pressing and walking run frames in which the control may disappear, so it is held
        // through a `Ref` that is tested again after the walk.
        const Engine::Ref<Selectable> target = &control;
        const auto* button = dynamic_cast<const UI::ExposedButton*>(&control);
        if (button && BindingOf(button->InputAction) && Engine::EventSystem::IsReachable(control.Owner())) {
            // A tenth of a second beyond the threshold, so that the hold is sure to count.
            constexpr double kHoldSeconds = UI::ExposedButton::ButtonHoldTime + 0.1;
            Hold(button->InputAction, button->TriggerOnHold ? kHoldSeconds : 0.0);
            return true;
        }
        if (!WalkFocusTo(target) || !target || !Engine::EventSystem::IsReachable(target->Owner())) {
            return false;
        }
        Trigger(InputActionIds::UISubmit);
        return true;
    }

    bool WalkFocusTo(const Engine::Ref<Selectable>& target) {
        // Indexed by the value of an `EDirection`, so the order here must match that enum's.
        constexpr std::array kSteps{InputActionIds::UILeftButton, InputActionIds::UIRightButton,
                                    InputActionIds::UIUpButton, InputActionIds::UIDownButton};
        // With no focus there is no start for the search. If this does not bring one, the loop is
        // skipped and the walk fails.
        if (!Focus()) {
            Trigger(InputActionIds::UIGetFocus);
        }
        for (int steps = 0; steps < kLongestWalk && target && Focus(); ++steps) {
            const std::optional<EDirection> move = FirstMove(*Focus(), *target);
            if (!move) {
                // No move means either arrival or no way there; comparing the focus with the
                // target decides which.
                return Focus() == target;
            }
            Trigger(kSteps.at(static_cast<std::size_t>(*move)));
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Hands> MakeGamepadHands(Sandbox& sandbox) {
    return std::make_unique<GamepadHands>(sandbox);
}

}  // namespace Playtest
