#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Distances inwards from the four edges. Written as one number, as [x, y], or as [left, bottom, right, top].
struct Insets {
    REFLECT_STRUCT(Insets);

    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    Vec2 LowerLeft() const { return {Left, Bottom}; }
    Vec2 UpperRight() const { return {Right, Top}; }
    Vec2 Total() const { return LowerLeft() + UpperRight(); }
    bool operator==(const Insets&) const = default;

    bool LoadShorthand(const ContentNode& node, Loader& loader);
};

/// The rectangle of an interface element, tied to anchors in the nearest rectangle above it. It keeps its object at its
/// pivot; moving the object moves the rectangle. Anchors and pivot are fractions, from (0, 0) at the lower left.
/// Lengths are pixels of the reference screen. Without further word it fills its parent.
class RectTransform final : public Component {
    REFLECT(RectTransform, Component);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition + Drift(); }
    /// How much larger it is than the area between its anchors; simply its size where they meet.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// How far each edge lies inside the area between the anchors.
    Insets Margins() const;

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetMargins(const Insets& margins);
    /// Whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }

    Vec2 Size() const;
    /// About its object.
    Rect LocalRect() const;
    /// Along the world's axes. On an overlay canvas, the world is the screen.
    Rect WorldRect() const;
    /// In screen pixels from the lower left.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }
    RectTransform* ParentRect() const;

    // For layouts. Axis 0 is x and 1 is y.

    /// The length that content or code gave it, which layouts respect; 0 leaves the length to them.
    float OwnLength(int axis) const { return _ownSize[axis]; }
    /// Changes the length without making it its own.
    void DriveLength(int axis, float length);
    /// The same, and puts its left or upper edge `start` from that of its parent.
    void DriveSpan(int axis, float start, float length);

    bool LoadShorthand(const ContentNode& node, Loader& loader);

protected:
    void OnCreate() override { Place(); }
    void OnParentChanged() override;
    void OnDestroyRequested() override;

private:
    /// How far something else has moved the object since it was placed.
    Vec2 Drift() const { return Owner().LocalPosition() - _placedPosition; }
    Rect ParentArea() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta; }
    void SetLength(int axis, float length);
    void AdoptLength(int axis);
    void Place() { PlaceIn(ParentArea()); }
    void PlaceIn(const Rect& parent);
    static void PlaceChildren(const SceneObject& object, const Rect& area);

    Vec2 _anchorMin{0.0f};
    Vec2 _anchorMax{1.0f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0.0f};
    Vec2 _sizeDelta{0.0f};
    Vec2 _ownSize{0.0f};
    Vec2 _placedPosition{0.0f};
    Rect _area;
    bool _isPlaced = false;
};

/// The rectangle of the component's object, which is given one if it has none.
RectTransform& RectOf(const Component& component);

}  // namespace Engine
