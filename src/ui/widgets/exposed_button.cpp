/*
 * Turns pointer events, submits and a bound input action into flags that wait to be polled through
 * `Clicked`. Pointer and submit handlers set their flags as the events arrive, while `Update`
 * samples the action once per frame. It redraws before sampling, so the looks follow the state
 * left by the frame before. Enabling and disabling both wipe the flags, the toggle state included.
 */
#include "ui/widgets/exposed_button.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/audio/sound_effect_setting.h"
#include "platforms/runtime.h"
#include "ui/widgets/color_palette.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {

using Engine::Input;
using Platforms::InputActionIds;
using Platforms::Runtime;

FIELDS(ExposedButton) {
    FIELD(ShowOnHover);
    FIELD(ColorOnHover);
    FIELD(ChangeBackgroundColor);
    FIELD(BackgroundImage);
    FIELD(CustomColors);
    FIELD(BackgroundColor);
    FIELD(BackgroundColorToggled);
    FIELD(BackgroundColorDisabled);
    FIELD(ForegroundColor);
    FIELD(ForegroundColorHover);
    FIELD(ForegroundColorDisabled);
    FIELD(HasCustomSoundEffect);
    FIELD(ClickSound);
    FIELD(CanBeToggled);
    FIELD(ToggleGroup);
    FIELD(InputAction);
    FIELD(OnlyTriggerActionIfLayerActive);
    FIELD(Layer);
    FIELD(TriggerOnButtonDown);
    FIELD(TriggerOnHold);
    FIELD(AlwaysShowGlyph);
    FIELD(OnlyShowIfObjectSelected);
    FIELD(ObjectToCheck);
    FIELD(ControllerGlyphImage);
    FIELD(HoldTimerFillImage);
}

// With `useEvent` false this only peeks, and the flags stay for another poll. With `checkAction`
// false a pending action is neither reported nor used up: `_actionTriggered && !false` leaves it
// true for a later call in the same frame.
bool ExposedButton::Clicked(bool useEvent, bool checkAction) {
    const bool clicked = _submit || _clicked || (checkAction && _actionTriggered);
    if (!useEvent) {
        return clicked;
    }
    // A custom click sound also stays silent while there is no configuration or it has no audio
    // settings.
    if (clicked && Runtime::Configuration && Runtime::Configuration->AudioSettings) {
        Platforms::AudioSystem::PlaySoundEffect(
            HasCustomSoundEffect ? ClickSound : Runtime::Configuration->AudioSettings->ClickSound);
    }
    _clicked = _submit = false;
    _actionTriggered = _actionTriggered && !checkAction;
    return clicked;
}

// Switching on with `updateGroup` switches the rest of the group off. They get `updateGroup`
// false, so the call does not spread into their own groups. Switching off touches nobody else, so
// a group can end up with no button on.
void ExposedButton::Toggle(bool toggle, bool updateGroup) {
    _isToggled = toggle;
    if (!toggle || !updateGroup) {
        return;
    }
    for (ExposedButton* other : ToggleGroup) {
        if (other && other != this) {
            other->Toggle(false, false);
        }
    }
}

// A submit on a locked button is dropped, but one already waiting survives a later lock until it
// is polled or cleared.
void ExposedButton::OnSubmit() {
    _submit = _submit || IsInteractable();
}

void ExposedButton::OnPointerEnter(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerEnter(event);
    _isHovered = true;
}

void ExposedButton::OnPointerExit(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerExit(event);
    _isHovered = false;
}

void ExposedButton::OnPointerDown(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerDown(event);
    // Cleared after the base handler, so the press ends without the focus mark whatever that
    // handler did to it.
    Selected = false;
    _pressed = _isHovered = true;
}

// The release ends the hover as well, even with the pointer still over the button. The next enter
// or press brings it back.
void ExposedButton::OnPointerUp(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerUp(event);
    Selected = _pressed = _isHovered = false;
}

void ExposedButton::OnPointerClick(const Engine::PointerEvent& event) {
    if (event.IsPrimary() && IsInteractable()) {
        _clicked = true;
        Selected = false;
        // A click only ever switches on; a second click does not switch off. It does so whatever
        // `CanBeToggled` says, as that flag just decides whether the toggled colour shows. Submits
        // and the input action do not toggle.
        Toggle(true, true);
    }
}

void ExposedButton::OnEnable() {
    ClearInput();
    // A layer set by hand wins over the search, and one that was found is kept for later enables.
    // If there is none, `OnlyTriggerActionIfLayerActive` keeps the action from ever firing.
    if (!Layer) {
        Layer = Owner().GetInParents<NavigationLayer>();
    }
    // Otherwise the release of the very press that opened this screen would also press this button.
    _ignoreFirstAction = IsInteractable() && InputAction != InputActionIds::None && Input::ActionHeld(InputAction);
    SelectableUIElement::OnEnable();
    // Redraws at once, so that hover and toggle looks from before the hiding are gone without
    // waiting for the first `Update`.
    UpdateVisuals();
}

void ExposedButton::OnDisable() {
    SelectableUIElement::OnDisable();
    ClearInput();
}

void ExposedButton::Update() {
    SelectableUIElement::Update();
    UpdateVisuals();
    // Overwritten on every update, so an action that nobody polled is gone one frame later. The
    // check must also run while the button is locked or out of focus, because it then empties the
    // fill image and notes a press that is still held.
    _actionTriggered = CheckAction();
}

// The action counts here under the same conditions as in `CheckAction`, so a press carried over
// from another screen does not make the button look pressed.
bool ExposedButton::LooksPressed() const {
    return SelectableUIElement::LooksPressed() || (Selected && Input::ActionHeld(InputActionIds::UISubmit)) ||
           (ListensToAction() && !_ignoreFirstAction && Input::ActionHeld(InputAction));
}

// The toggle goes too: a toggled button that is hidden and shown again comes back switched off,
// and its owner has to call `Toggle` anew. `_ignoreFirstAction` is left alone, since `OnEnable`
// and `CheckAction` work it out themselves.
void ExposedButton::ClearInput() {
    _actionTriggered = _isHovered = _clicked = _isToggled = _pressed = _submit = false;
    _holdTimer = 0.0f;
}

void ExposedButton::UpdateVisuals() {
    ShowAll(ShowOnHover, _isHovered);
    // The two colour getters use the palette without a null check unless `CustomColors` is set, so
    // they may only be called when this holds.
    const bool hasColors = CustomColors || ColorPalette::Active();
    if (ChangeBackgroundColor && BackgroundImage && hasColors) {
        BackgroundImage->Color = CurrentBackgroundColor();
    }
    if (HoldTimerFillImage) {
        HoldTimerFillImage->Owner().SetActive(TriggerOnHold);
    }
    for (Engine::Graphic* graphic : ColorOnHover) {
        if (graphic && hasColors) {
            graphic->Color = CurrentForegroundColor();
        }
    }
    if (ControllerGlyphImage && Runtime::Instance) {
        UpdateGlyph();
    }
}

// Toggled outranks locked: a toggled button keeps its toggled colour while it cannot be used.
// Needs an active palette or `CustomColors`.
Engine::Color ExposedButton::CurrentBackgroundColor() const {
    const ColorPalette* palette = ColorPalette::Active();
    if (CanBeToggled && _isToggled) {
        return CustomColors ? BackgroundColorToggled : palette->GetColor(EColorType::ButtonBackgroundToggledColor);
    }
    if (!IsInteractable()) {
        return CustomColors ? BackgroundColorDisabled : palette->GetColor(EColorType::ButtonBackgroundDisabledColor);
    }
    return CustomColors ? BackgroundColor : palette->GetColor(EColorType::ButtonBackgroundColor);
}

// Locked outranks hovered, so a locked button shows no hover colour. Needs an active palette or
// `CustomColors`.
Engine::Color ExposedButton::CurrentForegroundColor() const {
    const ColorPalette* palette = ColorPalette::Active();
    if (!IsInteractable()) {
        return CustomColors ? ForegroundColorDisabled : palette->GetColor(EColorType::ButtonDisabledColor);
    }
    if (_isHovered) {
        return CustomColors ? ForegroundColorHover : palette->GetColor(EColorType::ButtonHoverColor);
    }
    return CustomColors ? ForegroundColor : palette->GetColor(EColorType::ButtonForegroundColor);
}

void ExposedButton::UpdateGlyph() const {
    // A hold in progress asks for the glyph as `AlwaysShowGlyph` does, until the timer is back at
    // zero.
    const bool always = AlwaysShowGlyph || (TriggerOnHold && _holdTimer > 0.0f);
    const Engine::Sprite* glyph =
        InputAction == InputActionIds::None ? nullptr : Runtime::GetButtonGlyph(InputAction, always);
    // With `OnlyShowIfObjectSelected` set but no object given, the glyph stays hidden.
    const bool isWanted = !OnlyShowIfObjectSelected || (ObjectToCheck && ObjectToCheck->Selected);
    ControllerGlyphImage->SetSprite(glyph);
    ControllerGlyphImage->Owner().SetActive(glyph && isWanted);
}

bool ExposedButton::ListensToAction() const {
    const bool hasFocus = !OnlyTriggerActionIfLayerActive || (Layer && NavigationLayer::CurrentLayer == Layer);
    return InputAction != InputActionIds::None && hasFocus && IsInteractable();
}

bool ExposedButton::CheckAction() {
    // Emptied first, because only `CheckHold` fills it again. Otherwise a button that lost the
    // focus in mid-hold would keep a partly filled image.
    if (HoldTimerFillImage) {
        HoldTimerFillImage->FillAmount = 0.0f;
    }
    if (!ListensToAction()) {
        // A press that closes the screen above must not, by its release, also press this button.
        _ignoreFirstAction = InputAction != InputActionIds::None && Input::ActionHeld(InputAction);
        return false;
    }
    if (TriggerOnHold) {
        return CheckHold();
    }
    _holdTimer = 0.0f;
    const bool fires = TriggerOnButtonDown ? Input::ActionDown(InputAction) : Input::ActionUp(InputAction);
    // The mark is about one press. Kept beyond its release, it would swallow a fresh one.
    const bool isIgnored = std::exchange(_ignoreFirstAction, _ignoreFirstAction && Input::ActionHeld(InputAction));
    // When a carried-over press is let go, `fires` may be true, but the exchange still returns the
    // old mark and the result is false. The mark is off from then on, so the next press and
    // release count.
    return fires && !isIgnored;
}

// Adds up real time while the action is held and starts over when it is let go. After 0.3 s the
// fill is 0.3 / 0.75 = 0.4.
bool ExposedButton::CheckHold() {
    _holdTimer = Input::ActionHeld(InputAction) ? _holdTimer + Engine::Time::RealDelta() : 0.0f;
    if (HoldTimerFillImage) {
        HoldTimerFillImage->FillAmount = _holdTimer / ButtonHoldTime;
    }
    if (_holdTimer < ButtonHoldTime) {
        return false;
    }
    // Starting again from zero means that an action kept held fires once more after each further
    // 0.75 s.
    _holdTimer = 0.0f;
    return true;
}

}  // namespace UI
