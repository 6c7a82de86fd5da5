#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A control whose handle is dragged along its parent's rectangle. Values grow to the right or upwards.
class TrackControl : public Selectable {
    REFLECT(TrackControl, Selectable);

    Ref<RectTransform> Handle;
    bool Vertical = false;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Kept within the control's range.
    void SetValue(float value);

    void OnMove(EDirection direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

    virtual float Constrain(float value) const = 0;
    /// The value at this fraction of the handle's travel.
    virtual float ValueAt(float fraction) const = 0;
    /// What one press of a direction adds.
    virtual float Step() const = 0;
    /// The share of the track that the handle covers.
    virtual float HandleShare() const { return 0.0f; }
    virtual void ShowValue() = 0;

    /// Anchors a part between two fractions of its parent.
    void Span(RectTransform* part, float from, float to) const;

private:
    float TrackFraction(Vec2 screen) const;

    float _value = 0.0f;
    float _grabOffset = 0.0f;
};

class Slider final : public TrackControl {
    REFLECT(Slider, TrackControl);

    Ref<RectTransform> Fill;
    float Min = 0.0f;
    float Max = 1.0f;
    bool WholeNumbers = false;

protected:
    float Constrain(float value) const override;
    float ValueAt(float fraction) const override { return Lerp(Min, Max, fraction); }
    float Step() const override;
    void ShowValue() override;
};

/// Its value runs from 0 to 1, so a vertical one is at 1 at the top of a list.
class Scrollbar final : public TrackControl {
    REFLECT(Scrollbar, TrackControl);

    /// The share of the bar that the handle covers.
    float Size() const { return _size; }
    void SetSize(float size);

protected:
    float Constrain(float value) const override { return Clamp01(value); }
    float ValueAt(float fraction) const override { return fraction; }
    float Step() const override;
    float HandleShare() const override { return _size; }
    void ShowValue() override;

private:
    float _size = 0.25f;
};

}  // namespace Engine
