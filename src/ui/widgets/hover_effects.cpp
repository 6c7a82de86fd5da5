/*
 * Answers the pointer entering and leaving with short real-time tweens of scale or colour. Each
 * new tween kills the one before it, so a quick enter and exit do not fight over the same value.
 * Entering respects a locked control but leaving does not, so an object that gets locked under the
 * pointer still returns to normal.
 */
#include "ui/widgets/hover_effects.h"

#include "engine/assets/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace UI {
namespace {

constexpr float kColorFadeTime = 0.1f;

bool IsLocked(const Engine::SceneObject& object) {
    const auto* control = object.Get<Engine::Selectable>();
    // An object without a control counts as unlocked.
    return control && !control->IsInteractable();
}

}  // namespace

void HoverScaler::ScaleTo(Engine::SceneObject& object, float scale, float seconds) {
    _tween.Kill();
    _tween = Engine::Tweens::Scale(object, scale, seconds).UseRealTime();
}

void HoverScaler::Reset(Engine::SceneObject& object) {
    _tween.Kill();
    object.SetLocalScale(Engine::Vec2(1.0f));
}

FIELDS(ScaleButton) {
    FIELD(ScaleAmount);
    FIELD(ScaleTime);
    FIELD(DescaleTime);
    FIELD(OtherTransform);
    FIELD(Other);
}

void ScaleButton::OnPointerEnter(const Engine::PointerEvent&) {
    if (!IsLocked(Owner())) {
        _scaler.ScaleTo(Scaled(), ScaleAmount, ScaleTime);
    }
}

void ScaleButton::OnPointerExit(const Engine::PointerEvent&) {
    _scaler.ScaleTo(Scaled(), 1.0f, DescaleTime);
}

void ScaleButton::OnCreate() {
    _scaler.Reset(Scaled());
}

void ScaleButton::OnEnable() {
    _scaler.Reset(Owner());
}

void ScaleButton::OnDisable() {
    // A scaling cut short by the hiding would otherwise leave the object partly grown.
    _scaler.Reset(Scaled());
}

FIELDS(ChangeColorOnHover) {
    FIELD(DefaultColor);
    FIELD(HoverColor);
    FIELD(Target).Required();
}

void ChangeColorOnHover::OnPointerEnter(const Engine::PointerEvent&) {
    if (!IsLocked(Owner())) {
        FadeTo(HoverColor);
    }
}

void ChangeColorOnHover::OnPointerExit(const Engine::PointerEvent&) {
    FadeTo(DefaultColor);
}

void ChangeColorOnHover::FadeTo(const Engine::Color& color) {
    _fade.Kill();
    // `Target` is used without a check, which is why its field is required.
    _fade = Engine::Tweens::Field(*Target, Target->Color, color, kColorFadeTime).UseRealTime();
}

}  // namespace UI
