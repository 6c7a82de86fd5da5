#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class EAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places its active children, from the upper left.
class LayoutGroup : public LayoutController, public LayoutSource {
    REFLECT(LayoutGroup, LayoutController);

    const Insets& Padding() const { return _padding; }
    EAlignment Align() const { return _align; }
    void SetPadding(const Insets& padding) { Change(_padding, padding); }
    void SetAlign(EAlignment align) { Change(_align, align); }

    bool SizesItself() const final { return false; }

protected:
    void OnChildrenChanged() override { Invalidate(); }

    std::vector<RectTransform*> Members() const;
    float InnerLength(int axis) const;
    /// Where content of this length starts, from the left or upper edge.
    float StartOf(int axis, float length) const;

private:
    Insets _padding;
    EAlignment _align = EAlignment::Center;
};

/// Lines its children up. Short of room they shrink towards their minimum; spare room goes to the flexible ones.
class LinearLayout : public LayoutGroup {
    REFLECT(LinearLayout, LayoutGroup);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    /// Whether all children count as flexible.
    void SetExpands(bool width, bool height);
    /// Children whose length is not controlled keep the one they have.
    void SetControls(bool width, bool height);
    bool Controls(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }

    LayoutSize Measure(int axis) const override;
    void Apply(int axis) override;

protected:
    virtual int MainAxis() const = 0;

private:
    std::vector<LayoutSize> MeasureAll(const std::vector<RectTransform*>& members, int axis) const;
    LayoutSize Sum(const std::vector<LayoutSize>& sizes) const;
    void LineUp(const std::vector<RectTransform*>& members, int axis) const;
    void AlignAcross(const std::vector<RectTransform*>& members, int axis) const;

    float _spacing = 0.0f;
    bool _expandWidth = false;
    bool _expandHeight = false;
    bool _controlWidth = true;
    bool _controlHeight = true;
};

class RowLayout final : public LinearLayout {
    REFLECT(RowLayout, LinearLayout);

protected:
    int MainAxis() const override { return 0; }
};

class ColumnLayout final : public LinearLayout {
    REFLECT(ColumnLayout, LinearLayout);

protected:
    int MainAxis() const override { return 1; }
};

/// Fills rows of equal cells.
class GridLayout final : public LayoutGroup {
    REFLECT(GridLayout, LayoutGroup);

    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    /// 0 is as many as fit.
    int Columns() const { return _columns; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    void SetColumns(int columns) { Change(_columns, columns); }

    LayoutSize Measure(int axis) const override;
    void Apply(int axis) override;

private:
    int ColumnsInUse() const;
    float LengthOf(int cells, int axis) const;

    Vec2 _cellSize{100.0f};
    Vec2 _spacing{0.0f};
    int _columns = 0;
};

}  // namespace Engine
