#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Moves its content inside the content's parent by wheel, drag and scrollbar. Bars show only while there is
/// something to scroll.
class ScrollView final : public Component, public PointerHandler {
    REFLECT(ScrollView, Component);

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    Ref<Scrollbar> HorizontalScrollbar;
    Ref<Scrollbar> VerticalScrollbar;
    float WheelStep = 90.0f;  ///< Pixels a notch.
    /// Raised with the normalized position whenever the content has moved or changed its size.
    Event<Vec2> OnValueChanged;

    RectTransform& Viewport() const { return *Content->ParentRect(); }
    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vec2 NormalizedPosition() const;
    /// Settles the layouts first, so it may follow right on a change of the content.
    void SetNormalizedPosition(Vec2 position);

    void OnScroll(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragged = false; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    Scrollbar* BarOf(int axis) const { return axis == 0 ? HorizontalScrollbar : VerticalScrollbar; }
    /// How far the content can move.
    Vec2 Travel() const;
    /// How much of the content lies beyond the viewport's left and lower edges.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    void Coast();
    void ShowOnBars();

    Vec2 _velocity{0.0f};
    Vec2 _dragPoint{0.0f};
    Vec2 _reportedPosition{-1.0f};
    Vec2 _reportedTravel{-1.0f};
    bool _isDragged = false;
    bool _isSettingBars = false;
};

}  // namespace Engine
