/*
 * Places child rectangles in a line or a grid inside a padded area. Each group answers two
 * questions that must agree: how much room it wants, from its members' sizes, and where each
 * member goes once its own rectangle has a length. Both work on one axis at a time, widths first,
 * and the grid's row count relies on that order.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

FIELDS(LayoutGroup) {
    FIELD(_padding);
    FIELD(_align);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Owner().Children()) {
        auto* rect = child->IsActiveSelf() && !child->IsDestroyed() ? child->Get<RectTransform>() : nullptr;
        const auto* element = rect ? child->Get<LayoutElement>() : nullptr;
        if (rect && !(element && element->IgnoresLayout())) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::InnerLength(int axis) const {
    return RectOf(*this).Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::StartOf(int axis, float length) const {
    const int align = static_cast<int>(_align);
    // The alignments form a 3 by 3 table in reading order, so the remainder is the column and the
    // quotient the row. `Right` is 5: two halves of the free width and one half of the free
    // height. This breaks if the enumerators are reordered.
    const int halves = axis == 0 ? align % 3 : align / 3;
    // Content longer than the room makes the difference negative, so centred content sticks out
    // equally on both sides.
    return (axis == 0 ? _padding.Left : _padding.Top) +
           (InnerLength(axis) - length) * 0.5f * static_cast<float>(halves);
}

FIELDS(LinearLayout) {
    FIELD(_spacing);
    FIELD(_expandWidth);
    FIELD(_expandHeight);
    FIELD(_controlWidth);
    FIELD(_controlHeight);
}

FIELDS(RowLayout) {}
FIELDS(ColumnLayout) {}

void LinearLayout::SetExpands(bool width, bool height) {
    Change(_expandWidth, width);
    Change(_expandHeight, height);
}

void LinearLayout::SetControls(bool width, bool height) {
    Change(_controlWidth, width);
    Change(_controlHeight, height);
}

LayoutSize LinearLayout::Measure(int axis) const {
    const std::vector<LayoutSize> sizes = MeasureAll(Members(), axis);
    LayoutSize total;
    if (axis == MainAxis()) {
        total = Sum(sizes);
    } else {
        // Across the line the children lie side by side, so the largest one decides.
        for (const LayoutSize& size : sizes) {
            total = {std::max(total.Min, size.Min), std::max(total.Preferred, size.Preferred)};
        }
    }
    // How a group shares out its room says nothing about how much more it wants.
    const float padding = Padding().Total()[axis];
    return {.Min = total.Min + padding, .Preferred = total.Preferred + padding};
}

void LinearLayout::Apply(int axis) {
    if (axis == MainAxis()) {
        LineUp(Members(), axis);
    } else {
        AlignAcross(Members(), axis);
    }
}

std::vector<LayoutSize> LinearLayout::MeasureAll(const std::vector<RectTransform*>& members, int axis) const {
    std::vector<LayoutSize> sizes;
    for (const RectTransform* member : members) {
        const float length = member->Size()[axis];
        // A child that is not controlled counts as rigid: its current length is both minimum and
        // preferred, with no flexible share.
        LayoutSize size = Controls(axis) ? Layout::Measure(member->Owner(), axis) : LayoutSize{length, length};
        if (Controls(axis) && (axis == 0 ? _expandWidth : _expandHeight)) {
            size.Flexible = std::max(size.Flexible, 1.0f);
        }
        sizes.push_back(size);
    }
    return sizes;
}

LayoutSize LinearLayout::Sum(const std::vector<LayoutSize>& sizes) const {
    // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge count.
    const float gaps = sizes.empty() ? 0.0f : _spacing * static_cast<float>(sizes.size() - 1);
    LayoutSize total{.Min = gaps, .Preferred = gaps};
    for (const LayoutSize& size : sizes) {
        total = {total.Min + size.Min, total.Preferred + size.Preferred, total.Flexible + size.Flexible};
    }
    return total;
}

void LinearLayout::LineUp(const std::vector<RectTransform*>& members, int axis) const {
    const std::vector<LayoutSize> sizes = MeasureAll(members, axis);
    const LayoutSize total = Sum(sizes);
    const float room = InnerLength(axis);
    // All children give way by the same fraction. With room for 150 between a total minimum of 100
    // and preferred 200, it is 0.5, and children of 40 to 80 and 60 to 120 get 60 and 90.
    const float comfort = InverseLerp(total.Min, total.Preferred, room);
    // Without a flexible child nothing is spare, and the alignment decides where the unused room
    // lies. Otherwise 100 spare shared 1 to 3 adds 25 and 75.
    const float spare = total.Flexible > 0.0f ? std::max(room - total.Preferred, 0.0f) : 0.0f;

    float start = StartOf(axis, Lerp(total.Min, total.Preferred, comfort) + spare);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float share = spare > 0.0f ? sizes[i].Flexible / total.Flexible : 0.0f;
        const float length = Lerp(sizes[i].Min, sizes[i].Preferred, comfort) + spare * share;
        members[i]->DriveSpan(axis, start, length);
        start += length + _spacing;
    }
}

void LinearLayout::AlignAcross(const std::vector<RectTransform*>& members, int axis) const {
    const std::vector<LayoutSize> sizes = MeasureAll(members, axis);
    const float room = InnerLength(axis);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // In a room of 100, a child with minimum 20 and preferred 60 gets 60, or 100 if flexible.
        // A minimum of 120 is kept even though it overflows.
        const float length =
            std::max(sizes[i].Min, sizes[i].Flexible > 0.0f ? room : std::min(sizes[i].Preferred, room));
        members[i]->DriveSpan(axis, StartOf(axis, length), length);
    }
}

FIELDS(GridLayout) {
    FIELD(_cellSize);
    FIELD(_spacing);
    FIELD(_columns);
}

LayoutSize GridLayout::Measure(int axis) const {
    const int count = static_cast<int>(Members().size());
    const float padding = Padding().Total()[axis];
    if (axis == 0) {
        // Left to itself, it would be square.
        const int preferred = _columns > 0 ? _columns : CeilToInt(std::sqrt(count));
        return {.Min = padding + LengthOf(std::max(_columns, 1), 0), .Preferred = padding + LengthOf(preferred, 0)};
    }
    // Rounds up to whole rows: 10 children in 4 columns give 13 / 4 = 3.
    const float height = padding + LengthOf((count + ColumnsInUse() - 1) / ColumnsInUse(), 1);
    return {.Min = height, .Preferred = height};
}

void GridLayout::Apply(int axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsInUse();
    // A single row that is not full is aligned by the cells it has, not by the columns that would
    // fit.
    const int cells = axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns;
    const float start = StartOf(axis, LengthOf(cells, axis));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == 0 ? i % columns : i / columns;
        members[i]->DriveSpan(axis, start + static_cast<float>(cell) * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

int GridLayout::ColumnsInUse() const {
    constexpr float kSlack = 0.01f;
    // One spacing is added because the last cell has none after it: cells of 100 with gaps of 10
    // need 320 for three, and 330 / 110 = 3. The slack keeps the third column when rounding leaves
    // the width a trifle short.
    const int fitting = FloorToInt((InnerLength(0) + _spacing.x + kSlack) / (_cellSize.x + _spacing.x));
    // At least 1, since callers divide by it; the upper bound keeps their sum of count and columns
    // from overflowing.
    return _columns > 0 ? _columns : Clamp(fitting, 1, std::numeric_limits<int>::max() / 2);
}

float GridLayout::LengthOf(int cells, int axis) const {
    // Three cells of 100 with gaps of 10 take 3 * 110 - 10 = 320. No cells take 0, not a negative
    // gap.
    return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0.0f;
}

}  // namespace Engine
