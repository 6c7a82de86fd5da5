/*
 * Drives a rectangle's own size, either from what its content measures or from a fixed ratio, one
 * axis per layout pass.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

FIELDS(SizeFitter) {
    FIELD(_width);
    FIELD(_height);
}

void SizeFitter::Apply(int axis) {
    if (Fit(axis) != EFit::None) {
        // Asks for the content alone, so a length driven earlier does not feed back into the
        // result.
        const LayoutSize size = Layout::MeasureContent(Owner(), axis);
        RectOf(*this).DriveLength(axis, Fit(axis) == EFit::Min ? size.Min : size.Preferred);
    }
}

FIELDS(AspectFitter) {
    FIELD(_mode);
    FIELD(_ratio);
}

void AspectFitter::Apply(int axis) {
    RectTransform& rect = RectOf(*this);
    const bool followsParent = _mode == EAspectMode::FitInParent || _mode == EAspectMode::CoverParent;
    const Vec2 room = followsParent && rect.ParentRect() ? rect.ParentRect()->Size() : rect.Size();
    const bool isRoomWider = room.x > room.y * _ratio;
    // In a room of 400 by 100 with a ratio of 2, fitting keeps the height and gives 200 by 100,
    // while covering keeps the width and gives 400 by 200.
    const bool keepsHeight =
        followsParent ? isRoomWider == (_mode == EAspectMode::FitInParent) : _mode == EAspectMode::WidthFromHeight;
    const Vec2 size = keepsHeight ? Vec2(room.y * _ratio, room.y) : Vec2(room.x, room.x / _ratio);
    // The width may depend on a height that was settled only in the second pass.
    rect.DriveLength(0, size.x);
    if (axis == 1) {
        rect.DriveLength(1, size.y);
    }
}

}  // namespace Engine
