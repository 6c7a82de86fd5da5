#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Overrules what its object asks of layouts. A negative value leaves that one to the content.
class LayoutElement final : public LayoutComponent {
    REFLECT(LayoutElement, LayoutComponent);

    static constexpr float kUnset = -1.0f;

    Vec2 Min() const { return _min; }
    Vec2 Preferred() const { return _preferred; }
    Vec2 Flexible() const { return _flexible; }
    /// The group above leaves it to its anchors.
    bool IgnoresLayout() const { return _ignore; }

    void SetMin(Vec2 size) { Change(_min, size); }
    void SetPreferred(Vec2 size) { Change(_preferred, size); }
    void SetFlexible(Vec2 shares) { Change(_flexible, shares); }
    void SetIgnoresLayout(bool ignore) { Change(_ignore, ignore); }

    LayoutSize Overrule(LayoutSize size, int axis) const;

private:
    Vec2 _min{kUnset};
    Vec2 _preferred{kUnset};
    Vec2 _flexible{kUnset};
    bool _ignore = false;
};

}  // namespace Engine
