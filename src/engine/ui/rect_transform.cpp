/*
 * Works out where an interface rectangle lies within the nearest rectangle above it, and keeps its
 * object at the pivot. Loading only fills in anchors, pivot, position and size delta; creation and
 * the setters then go through `PlaceIn`, which moves the object and stores the resulting area.
 * When that area changes, the rectangles below are placed in turn, so a change travels down until
 * it reaches one whose area stays the same. Lengths given by content or code are also noted as its
 * own, apart from those that layouts drive.
 */
#include "engine/ui/rect_transform.h"

#include <array>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

// clang-format off
enum class EAnchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchX, StretchBottom, StretchLeft, StretchY, StretchRight,
};

// Indexed by `EAnchor`, so both must keep the same order. Each entry holds the lower left and
// upper right anchors: `StretchTop`, at index 10, runs from (0, 1) to (1, 1), the whole upper
// edge.
constexpr std::array<Rect, 16> kAnchorPresets{{
    {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},       {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},       {{0.5f, 0}, {0.5f, 0}},       {{1, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
    {{0, 1}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}},       {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},       {{0.5f, 0}, {0.5f, 1}},       {{1, 0}, {1, 1}},
}};
// clang-format on

/// Written as the name of a preset, or as [left, bottom, right, top].
struct Anchors {
    REFLECT_STRUCT(Anchors);

    Rect Area;

    static Anchors Preset(EAnchor anchor) { return {kAnchorPresets.at(static_cast<std::size_t>(anchor))}; }

    bool LoadShorthand(const ContentNode& node, Loader& loader) {
        if (node.IsList()) {
            loader.Load(Area, node);
        } else {
            EAnchor preset{};
            loader.Load(preset, node);
            *this = Preset(preset);
        }
        return true;
    }
};

/// A rectangle as content writes it.
struct Placement {
    REFLECT_STRUCT(Placement);

    std::optional<Anchors> Anchor;  ///< The centre if there is a size, or else the whole parent.
    std::optional<Vec2> Pivot;      ///< The middle of the anchors.
    Vec2 At{0.0f};
    std::optional<Vec2> Size;  ///< Counts on the axes that do not stretch.
    Insets Margin;
};

// Empty because `LoadShorthand` takes every node, be it a list or a name.
FIELDS(Anchors) {}

FIELDS(Placement) {
    FIELD(Anchor);
    FIELD(Pivot);
    FIELD(At);
    FIELD(Size);
    FIELD(Margin);
}

Rect BoundsOf(const Affine& transform, const Rect& area) {
    return DrawList::BoundsOf(DrawList::Transformed(transform, DrawList::CornersOf(area)));
}

/// How far margins move the pivot.
Vec2 ShiftBy(const Insets& margins, Vec2 pivot) {
    // With the pivot at 0.5, margins of 10 left and 30 right give 5 - 15 = -10, so the pivot moves
    // 10 to the left.
    return (1.0f - pivot) * margins.LowerLeft() - pivot * margins.UpperRight();
}

}  // namespace

FIELDS(Insets) {
    FIELD(Left);
    FIELD(Bottom);
    FIELD(Right);
    FIELD(Top);
}

bool Insets::LoadShorthand(const ContentNode& node, Loader& loader) {
    if (node.IsMap() || node.IsNull()) {
        return false;
    }
    Rect edges;
    // Two numbers serve opposite edges alike: [10, 20] gives 10 left and right, and 20 at the
    // bottom and top.
    if (node.Items().size() == 2) {
        loader.Load(edges.Min, node);
        edges.Max = edges.Min;
    } else {
        loader.Load(edges, node);
    }
    *this = {edges.Min.x, edges.Min.y, edges.Max.x, edges.Max.y};
    return true;
}

// Content writes a `Placement`; this list is what a copy takes over.
FIELDS(RectTransform) {
    FIELD(_anchorMin);
    FIELD(_anchorMax);
    FIELD(_pivot);
    FIELD(_anchoredPosition);
    FIELD(_sizeDelta);
    FIELD(_ownSize);
    // `Drift` measures from this position. Without it, a copy whose object already stands in place
    // would take its whole position for a move.
    FIELD(_placedPosition);
}

bool RectTransform::LoadShorthand(const ContentNode& node, Loader& loader) {
    Placement placement;
    loader.Load(placement, node);
    const Rect anchors =
        placement.Anchor.value_or(Anchors::Preset(placement.Size ? EAnchor::Center : EAnchor::Stretch)).Area;
    _anchorMin = anchors.Min;
    _anchorMax = anchors.Max;
    _pivot = placement.Pivot.value_or(anchors.Center());
    _anchoredPosition = placement.At + ShiftBy(placement.Margin, _pivot);
    for (const int axis : {0, 1}) {
        // Decided for each axis alone: `StretchTop` with a size of [50, 20] ignores the 50 and is
        // 20 high. Margins of 10 left and 30 right make the x delta -40, so in a parent 200 wide
        // it is 160 wide.
        const bool stretches = _anchorMin[axis] != _anchorMax[axis];
        _sizeDelta[axis] = stretches ? -placement.Margin.Total()[axis] : placement.Size.value_or(Vec2(0.0f))[axis];
        AdoptLength(axis);
    }
    return true;
}

// Undoes `SetMargins`: a position of -10 and a delta of -40 about a pivot of 0.5 give back 10 on
// the left and 30 on the right.
Insets RectTransform::Margins() const {
    const Vec2 lowerLeft = AnchoredPosition() - _sizeDelta * _pivot;
    const Vec2 upperRight = -(lowerLeft + _sizeDelta);
    return {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) {
        Place();
        Layout::Invalidate(Owner());
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Brings `Drift` to zero, or `PlaceIn` would add an earlier move of the object to the new
    // position.
    _placedPosition = Owner().LocalPosition();
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Place();
    AdoptLength(0);
    AdoptLength(1);
}

void RectTransform::SetMargins(const Insets& margins) {
    SetAnchoredPosition(ShiftBy(margins, _pivot));
    SetSizeDelta(-margins.Total());
}

void RectTransform::SetSize(Vec2 size) {
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void RectTransform::SetLength(int axis, float length) {
    DriveLength(axis, length);
    AdoptLength(axis);
}

void RectTransform::AdoptLength(int axis) {
    // A stretching axis has no length of its own and records 0, which leaves it to layouts.
    const float length = _anchorMin[axis] == _anchorMax[axis] ? _sizeDelta[axis] : 0.0f;
    if (std::exchange(_ownSize[axis], length) != length) {
        Layout::Invalidate(Owner());
    }
}

void RectTransform::DriveLength(int axis, float length) {
    const Rect parent = ParentArea();
    // The reverse of `SizeIn`: a length of 120 across a parent of 200 with anchors at 0 and 1
    // needs a delta of -80.
    _sizeDelta[axis] = length - parent.Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    PlaceIn(parent);
}

void RectTransform::DriveSpan(int axis, float start, float length) {
    Vec2 position = AnchoredPosition();
    // Measured from the left edge, or downwards from the upper one, where the anchors are pinned
    // next. A start of 10 and a length of 40 about a pivot of 0.5 give x = 30 or y = -30.
    position[axis] = axis == 0 ? start + length * _pivot.x : -start - length * (1.0f - _pivot.y);
    _anchorMin[axis] = _anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    _sizeDelta[axis] = length;
    SetAnchoredPosition(position);
}

Vec2 RectTransform::Size() const {
    // Before the first placing the size is derived from the parent, which may in turn have to ask
    // its own.
    return _isPlaced ? _area.Size() : SizeIn(ParentArea());
}

Rect RectTransform::LocalRect() const {
    if (_isPlaced) {
        return _area;
    }
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect RectTransform::WorldRect() const {
    return BoundsOf(Owner().LocalToWorld(), LocalRect());
}

Rect RectTransform::ScreenRect() const {
    return BoundsOf(Canvas::WorldToScreen(Owner()) * Owner().LocalToWorld(), LocalRect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return Owner().InverseTransformPoint(Canvas::WorldToScreen(Owner()).Inverse().Point(screen));
}

RectTransform* RectTransform::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->GetInParents<RectTransform>() : nullptr;
}

void RectTransform::OnParentChanged() {
    // An object moved since it was placed keeps its new local position, and the anchored position
    // is derived from it. Otherwise the anchored position holds and the object moves to suit the
    // new parent.
    if (Drift() != Vec2(0.0f)) {
        SetAnchoredPosition(Owner().LocalPosition() - AnchorPoint(ParentArea()));
    } else {
        Place();
    }
}

void RectTransform::OnDestroyRequested() {
    Layout::Invalidate(Owner());
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::PlaceIn(const Rect& parent) {
    // Has to come before `_placedPosition` is overwritten. An object placed at 10 and since moved
    // to 15 adds 5 to its anchored position, and so stays where it was put.
    _anchoredPosition += Drift();
    _placedPosition = AnchorPoint(parent) + _anchoredPosition;
    if (Owner().LocalPosition() != _placedPosition) {
        Owner().SetLocalPosition(_placedPosition);
    }
    const Vec2 size = SizeIn(parent);
    const Rect area{-size * _pivot, size * (1.0f - _pivot)};
    // Children depend on this area alone, so a mere move, which carries them along, need not visit
    // them.
    if (_isPlaced && area == _area) {
        return;
    }
    _isPlaced = true;
    _area = area;
    PlaceChildren(Owner(), area);
    if (Owner().Get<LayoutController>()) {
        Layout::Invalidate(Owner());
    }
}

// Passes through objects without a rectangle to the nearest ones below, which then place their own
// children.
void RectTransform::PlaceChildren(const SceneObject& object, const Rect& area) {
    for (const SceneObject* child : object.Children()) {
        if (auto* rect = child->Get<RectTransform>()) {
            rect->PlaceIn(area);
        } else {
            PlaceChildren(*child, area);
        }
    }
}

RectTransform& RectOf(const Component& component) {
    return component.Owner().GetOrAdd<RectTransform>();
}

}  // namespace Engine
