#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

enum class EFit { None, Min, Preferred };

/// Sizes its rectangle, about its pivot, to what its content asks for.
class SizeFitter final : public LayoutController {
    REFLECT(SizeFitter, LayoutController);

    EFit Fit(int axis) const { return axis == 0 ? _width : _height; }
    void SetWidthFit(EFit fit) { Change(_width, fit); }
    void SetHeightFit(EFit fit) { Change(_height, fit); }

    bool SizesItself() const override { return true; }
    void Apply(int axis) override;

private:
    EFit _width = EFit::None;
    EFit _height = EFit::None;
};

enum class EAspectMode { HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };

/// Keeps its rectangle at one shape. The modes that follow the parent want a stretched rectangle.
class AspectFitter final : public LayoutController {
    REFLECT(AspectFitter, LayoutController);

    /// Width over height.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { Change(_ratio, ratio); }

    bool SizesItself() const override { return true; }
    void Apply(int axis) override;

private:
    EAspectMode _mode = EAspectMode::FitInParent;
    float _ratio = 1.0f;
};

}  // namespace Engine
