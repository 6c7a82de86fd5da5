/*
 * Sizes and places the hint box. PositionHint asks PointedButton whether the hint belongs to a
 * button: if so, the box goes beside it with an arrow and the spotlight covers the button,
 * otherwise it sits in the lower, upper or middle part of the screen and moves off the tap target
 * if it hides it. The placement reads the size of the box, so CalculateMaxWidth has to have run
 * for the current text.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/run/game.h"
#include "mobile/tutorial/cover.h"
#include "mobile/tutorial/touch_tutorial.h"
#include "mobile/tutorial/touch_tutorial_tap_target.h"
#include "platforms/input/control_scheme.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Engine::Screen;
using Engine::Vec2;
using Platforms::Runtime;

constexpr float kSideButtonOffset = 100.0f;
constexpr float kDropButtonOffset = 150.0f;
/// Canvas units that the box keeps from the edges of the safe area and from a tap target.
constexpr float kEdgeMargin = 16.0f;

// The touch setting can remain at Button while a gamepad is in use, so the gamepad is ruled out
// first.
bool DropsByButton() {
    return !Platforms::UsesGamepad() &&
           Runtime::Settings->ActiveSettings.ClawTouchInput == Platforms::ClawTouchInput::Button;
}

}  // namespace

// Null means that the hint is placed by its part of the screen instead of beside a button.
UI::ExposedButton* TouchTutorial::PointedButton() const {
    const Gameplay::Game* game = Gameplay::Game::Instance;
    const Hint* hint = HintOf(_currentTutorialState);
    if (!game || !hint) {
        return nullptr;
    }
    switch (hint->Place) {
        case EHintPlace::BesideBackpack:
            return game->BackpackButton;
        case EHintPlace::BesideMachineButton:
            return game->ClawMachineOverviewButton;
        case EHintPlace::BesideFightButton:
            return game->DungeonOverviewButton;
        case EHintPlace::BesideExit:
            return game->ExitButton;
        default:
            // ClawDrop is listed as Lower and so ends up here. It points at the drop button only
            // when that button is what drops the claw.
            return hint->State == TutorialState::ClawDrop && DropsByButton() ? game->ClawMachine->DropButton.Get()
                                                                             : nullptr;
    }
}

void TouchTutorial::CalculateMaxWidth(bool force) const {
    constexpr float kUnset = Engine::LayoutElement::kUnset;
    // The first pass lets the content choose its width unless the full width is forced; the second
    // caps it. With a maximum of 600, content of 450 keeps its 450 and content of 800 gets 600.
    _layoutElement->SetPreferred({force ? _maxWidth : kUnset, kUnset});
    // Rebuilt at once, because the size is read in the next statement.
    Engine::Layout::Rebuild(Owner());
    if (Engine::RectOf(*_layoutElement).Size().x > _maxWidth) {
        _layoutElement->SetPreferred({_maxWidth, kUnset});
        Engine::Layout::Rebuild(Owner());
    }
}

void TouchTutorial::PositionHint() const {
    const UI::ExposedButton* button = PointedButton();
    // A button overrides the place, and the box is then moved from the centre. Otherwise Lower
    // anchors at a quarter of the height, Upper at three quarters and the rest at half.
    const EHintPlace place = button ? EHintPlace::Center : HintOf(_currentTutorialState)->Place;
    // The box sizes itself, so the middle of its half of the screen is all that it needs.
    const Vec2 anchor(0.5f, place == EHintPlace::Lower ? 0.25f : (place == EHintPlace::Upper ? 0.75f : 0.5f));
    Engine::RectTransform& box = Engine::RectOf(*this);
    box.SetAnchors(anchor, anchor);
    if (button) {
        const Engine::Rect face = Engine::RectOf(*button).ScreenRect();
        const bool isDropButton = _currentTutorialState == TutorialState::ClawDrop;
        PositionHintBesideScreenPoint(face.Center(), isDropButton ? kDropButtonOffset : kSideButtonOffset);
        CoverScreenRect(*_spotlight, face);
    } else {
        // Pivot and position are reset before KeepOffTapTarget, which measures the box where it
        // stands and would otherwise build on an earlier shift.
        box.SetPivot(Vec2(0.5f));
        box.SetAnchoredPosition(Vec2(0.0f));
        _leftArrow->SetActive(false);
        _rightArrow->SetActive(false);
        // Both corners are the same point, outside the screen to the lower left, so the spotlight
        // covers nothing visible.
        CoverScreenRect(*_spotlight, {-Screen::Size(), -Screen::Size()});
        KeepOffTapTarget();
    }
}

void TouchTutorial::KeepOffTapTarget() const {
    const TouchTutorialTapTarget* target = TouchTutorialTapTarget::TryGetTapTarget(_currentTutorialState);
    Engine::RectTransform& box = Engine::RectOf(*this);
    // Only a target whose centre lies under the box moves it; an overlap at the edge is left
    // alone.
    if (target && box.ContainsScreenPoint(target->Rect().ScreenRect().Center())) {
        const float top = box.ScreenToLocal(target->Rect().ScreenRect().Max).y;
        // Puts the lower edge of the box one margin above the target. If the box reaches from -100
        // to 100 and the target's top is at 40, y becomes 40 + 100 + 16 = 156 and the lower edge
        // lies at 56.
        box.SetAnchoredPosition({0.0f, top - box.LocalRect().Min.y + kEdgeMargin});
    }
}

void TouchTutorial::PositionHintBesideScreenPoint(Vec2 point, float offset) const {
    Engine::RectTransform& box = Engine::RectOf(*this);
    const bool isOnLeft = point.x < Screen::Size().x * 0.5f;
    const float scale = Owner().GetInParents<Engine::Canvas>()->ScaleFactor();
    const float distance = offset * (Screen::Size().y / Engine::CanvasScaler::kReferenceSize.y) / scale;
    // Beside a button in a corner the box would leave the screen; its arrow stays level with the button.
    const float reach = (box.Size().y * 0.5f + kEdgeMargin) * scale;
    // A box 200 high at scale 2 has a reach of (100 + 16) * 2 = 232. In a safe area from 0 to
    // 1080, a button at 100 therefore gets its box at 232.
    const float y = Engine::Clamp(point.y, Screen::SafeArea().Min.y + reach, Screen::SafeArea().Max.y - reach);
    // The pivot is on the edge that faces the button, so the gap stays the same however wide the
    // box is.
    box.SetPivot({isOnLeft ? 0.0f : 1.0f, 0.5f});
    Owner().SetPosition({point.x + (isOnLeft ? distance : -distance), y});

    _leftArrow->SetActive(isOnLeft);
    _rightArrow->SetActive(!isOnLeft);
    Engine::SceneObject& arrow = isOnLeft ? *_leftArrow : *_rightArrow;
    // Uses the button's own height and not the clamped one; x is kept.
    arrow.SetPosition({arrow.Position().x, point.y});
}

}  // namespace Mobile
