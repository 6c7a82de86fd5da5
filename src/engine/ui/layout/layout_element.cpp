/*
 * Replaces what content asks for with fixed values, where these are set.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(LayoutElement) {
    FIELD(_min);
    FIELD(_preferred);
    FIELD(_flexible);
    FIELD(_ignore);
}

LayoutSize LayoutElement::Overrule(LayoutSize size, int axis) const {
    if (_preferred[axis] >= 0.0f) {
        size.Preferred = _preferred[axis];
        size.Min = std::min(size.Min, size.Preferred);
    }
    // Applied after the preferred length, so the minimum wins a conflict: 60 here against a
    // preferred 50 gives 60 for both.
    if (_min[axis] >= 0.0f) {
        size.Min = _min[axis];
        size.Preferred = std::max(size.Min, size.Preferred);
    }
    if (_flexible[axis] >= 0.0f) {
        size.Flexible = _flexible[axis];
    }
    return size;
}

}  // namespace Engine
