/*
 * Small independent components that adjust an object or its target: the margins of a rectangle,
 * the wording of a text, a pop-in scale and a steady turn.
 */
#include "ui/view/view_helpers.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "utils/localize_text.h"

namespace UI {

FIELDS(EdgeSetting) {
    fields.Positional();
    FIELD(Edge);
    FIELD(Value);
}

FIELDS(ChangeEdgeOffsetsWhenShown) {
    FIELD(_target).Required();
    FIELD(_edgeSettings);
}

void ChangeEdgeOffsetsWhenShown::OnCreate() {
    // Read once, at creation. Each OnDisable returns to these margins, even if other code has
    // changed them since.
    _defaultOffsets = _target->Margins();
}

void ChangeEdgeOffsetsWhenShown::OnEnable() {
    Engine::Insets insets = _target->Margins();
    // The order must match the numbers of `EEdge`, which serve as the index: Top is 2 and picks
    // `insets.Top`. `at` throws for a number outside 0 to 3. Edges without a setting keep their
    // margin, and of two settings for one edge the later wins.
    const std::array edges{&insets.Left, &insets.Right, &insets.Top, &insets.Bottom};
    for (const EdgeSetting& setting : _edgeSettings) {
        *edges.at(static_cast<std::size_t>(setting.Edge)) = setting.Value;
    }
    _target->SetMargins(insets);
}

void ChangeEdgeOffsetsWhenShown::OnDisable() {
    if (_target) {
        _target->SetMargins(_defaultOffsets);
    }
}

FIELDS(LocalizeTextOverwrite) {
    FIELD(_text).Required();
    FIELD(_defaultTerm);
    FIELD(_touchTerm);
}

void LocalizeTextOverwrite::Start() {
    _text->Term = Engine::Input::IsTouchSupported() ? _touchTerm : _defaultTerm;
    _text->UpdateText();
}

FIELDS(PopInWhenShown) {
    FIELD(StartScale);
    FIELD(Duration);
}

void PopInWhenShown::OnEnable() {
    // Whatever scale the object has now counts as full size. It must therefore be back at full
    // size before the next showing: left at 0.88, it would start from about 0.77 and end at 0.88.
    const Engine::Vec2 fullScale = Owner().LocalScale();
    Owner().SetLocalScale(fullScale * StartScale);
    _tween = Engine::Tweens::Scale(Owner(), fullScale, Duration).SetEase(Engine::EEase::OutBack).UseRealTime();
}

FIELDS(RotateSprite) {
    FIELD(RotationSpeed);
}

void RotateSprite::Update() {
    const float degrees = Owner().LocalRotation() + RotationSpeed * Engine::Time::RealDelta();
    // Wrapping keeps the angle small, so that a long run does not cost float precision: 350 plus
    // 20 degrees becomes 10.
    Owner().SetLocalRotation(Engine::Repeat(degrees, 360.0f));
}

}  // namespace UI
