/*
 * Turns pointer positions and direction presses into a value, and shows that value by setting the
 * anchors of the moving parts. Both ways of input end in `SetValue`, which limits the value
 * through the derived control and goes on to the picture and the listeners just when it has
 * changed.
 */
#include "engine/ui/controls/slider.h"

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// Presses of a direction that take a control from one end to the other.
constexpr float kSteps = 10.0f;

}  // namespace

FIELDS(TrackControl) {
    FIELD(Handle).Required();
    FIELD(Vertical);
    FIELD(_value);
}

void TrackControl::SetValue(float value) {
    value = Constrain(value);
    // The value is stored before listeners run, so one that sets the same value again ends here
    // instead of looping.
    if (std::exchange(_value, value) != value) {
        ShowValue();
        OnValueChanged.Raise(value);
    }
}

void TrackControl::OnMove(EDirection direction) {
    const bool isVerticalMove = direction == EDirection::Up || direction == EDirection::Down;
    if (isVerticalMove != Vertical || !IsInteractable()) {
        Selectable::OnMove(direction);
    } else {
        SetValue(_value + (direction == EDirection::Right || direction == EDirection::Up ? Step() : -Step()));
    }
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A handle that is grabbed off its middle must not jump.
    const bool isOnHandle = Handle->ContainsScreenPoint(event.Position);
    // Pressing at 0.43 on a handle centred at 0.40 keeps 0.03, which `OnDrag` subtracts.
    _grabOffset = isOnHandle ? TrackFraction(event.Position) - TrackFraction(Handle->ScreenRect().Center()) : 0.0f;
    if (!isOnHandle) {
        OnDrag(event);
    }
}

void TrackControl::OnDrag(const PointerEvent& event) {
    if (event.IsPrimary() && IsInteractable()) {
        // The handle's middle can travel from `half` to `1 - half`. With a share of 0.25 that is
        // 0.125 to 0.875, so a pointer at 0.3125 gives 0.25.
        const float half = HandleShare() / 2.0f;
        SetValue(ValueAt(InverseLerp(half, 1.0f - half, TrackFraction(event.Position) - _grabOffset)));
    }
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void TrackControl::Span(RectTransform* part, float from, float to) const {
    if (part) {
        Vec2 min = part->AnchorMin();
        Vec2 max = part->AnchorMax();
        min[Vertical ? 1 : 0] = from;
        max[Vertical ? 1 : 0] = to;
        part->SetAnchors(min, max);
    }
}

float TrackControl::TrackFraction(Vec2 screen) const {
    const RectTransform& track = *Handle->ParentRect();
    const int axis = Vertical ? 1 : 0;
    const float length = track.Size()[axis];
    return length > 0.0f ? (track.ScreenToLocal(screen) - track.LocalRect().Min)[axis] / length : 0.0f;
}

FIELDS(Slider) {
    FIELD(Fill);
    FIELD(Min);
    FIELD(Max);
    FIELD(WholeNumbers);
}

float Slider::Constrain(float value) const {
    return Clamp(WholeNumbers ? std::round(value) : value, Min, Max);
}

float Slider::Step() const {
    return WholeNumbers ? 1.0f : (Max - Min) / kSteps;
}

void Slider::ShowValue() {
    // In a range of 0 to 20, a value of 5 puts the handle at 0.25.
    const float fraction = InverseLerp(Min, Max, Value());
    Span(Fill, 0.0f, fraction);
    Span(Handle, fraction, fraction);
}

FIELDS(Scrollbar) {
    FIELD(_size);
}

void Scrollbar::SetSize(float size) {
    if (std::exchange(_size, Clamp01(size)) != Clamp01(size)) {
        ShowValue();
    }
}

float Scrollbar::Step() const {
    return 1.0f / kSteps;
}

void Scrollbar::ShowValue() {
    // Value 0.5 with size 0.25 spans 0.375 to 0.625; value 1 ends exactly at 1.
    const float start = Value() * (1.0f - _size);
    Span(Handle, start, start + _size);
}

}  // namespace Engine
