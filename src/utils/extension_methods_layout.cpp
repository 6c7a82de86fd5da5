/*
 * Works out where a scroll view must stand to centre a point or an item, and either jumps or
 * glides there; it also counts a grid's columns and rows from where the children lie. An item is
 * first turned into a point in the content, the point into a normalized position, and that
 * position is set at once or handed to the gliding task. A glide gets its target before it begins,
 * so content that moves or grows meanwhile does not redirect it.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "utils/extension_methods.h"

namespace Utils {

namespace {

float AnchoredX(const Engine::SceneObject* child) {
    const auto* rect = child->Get<Engine::RectTransform>();
    return rect ? rect->AnchoredPosition().x : child->LocalPosition().x;
}

}  // namespace

Engine::Vec2Int ExtensionMethods::GetColumnAndRowCount(const Engine::GridLayout& grid) {
    std::vector<Engine::SceneObject*> children = grid.Owner().Children();
    // `children` is a copy, so dropping the destroyed ones from it leaves the scene untouched.
    std::erase_if(children, [](const Engine::SceneObject* child) { return child->IsDestroyed(); });
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return {0, 0};
    }
    int columns = 1;
    // The first row ends at the first child that lies no further right than the one before it,
    // which relies on rows filled from left to right. With x at 0, 100, 200, 0, 100 there are 3
    // columns, and (5 + 3 - 1) / 3 rounds up to 2 rows.
    while (columns < count && AnchoredX(children[columns]) > AnchoredX(children[columns - 1])) {
        ++columns;
    }
    return {columns, (count + columns - 1) / columns};
}

Engine::Vec2 ExtensionMethods::CalculateFocusedScrollPosition(const Engine::ScrollView& view, Engine::Vec2 focusPoint) {
    const Engine::Vec2 scale = view.Content->Owner().LocalScale();
    const Engine::Vec2 viewport = view.Viewport().Size();
    // `travel` is how far the content can slide, and `offset` how far it must slide to centre the
    // point. With content of 1000, a viewport of 200 and a scale of 1, the point 500 gives 400 /
    // 800 = 0.5, while the point 50 gives -50 and is clamped to 0.
    const Engine::Vec2 travel = view.Content->Size() * scale - viewport;
    const Engine::Vec2 offset = focusPoint * scale - viewport * 0.5f;
    // An axis that is switched off, or whose content fits the viewport, keeps its present
    // position; this also avoids dividing by zero.
    Engine::Vec2 position = view.NormalizedPosition();
    if (view.Horizontal && travel.x > 0.0f) {
        position.x = Engine::Clamp01(offset.x / travel.x);
    }
    if (view.Vertical && travel.y > 0.0f) {
        position.y = Engine::Clamp01(offset.y / travel.y);
    }
    return position;
}

Engine::Vec2 ExtensionMethods::CalculateFocusedScrollPosition(const Engine::ScrollView& view,
                                                              const Engine::RectTransform& item) {
    const Engine::Vec2 center = view.Content->Owner().InverseTransformPoint(item.WorldRect().Center());
    // Local points are relative to the content's own origin, so the rectangle's minimum is
    // subtracted to measure from its lower left corner.
    return CalculateFocusedScrollPosition(view, center - view.Content->LocalRect().Min);
}

void ExtensionMethods::FocusAtPoint(Engine::ScrollView& view, Engine::Vec2 focusPoint) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void ExtensionMethods::FocusOnItem(Engine::ScrollView& view, const Engine::RectTransform& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Engine::Task ExtensionMethods::LerpToScrollPositionFrameTask(Engine::Ref<Engine::ScrollView> view, Engine::Vec2 target,
                                                             float speed) {
    const Engine::Vec2 start = view->NormalizedPosition();
    float progress = 0.0f;
    // The view may be destroyed during a wait, so it is tested again on each round. `speed` must
    // be above zero, or progress never reaches 1.
    while (view && progress < 1.0f) {
        const float remaining = 1.0f - progress;
        // Starts fast and slows towards the end: at a progress of 0.5 the view has already covered
        // 0.75 of the way.
        view->SetNormalizedPosition(Engine::Lerp(start, target, 1.0f - remaining * remaining));
        co_await Engine::NextFrame();
        progress += speed * Engine::Time::RealDelta();
    }
    // The loop ends as soon as progress reaches 1, without showing that step, so the exact target
    // is set here.
    if (view) {
        view->SetNormalizedPosition(target);
    }
}

Engine::Task ExtensionMethods::FocusAtPointFrameTask(Engine::Ref<Engine::ScrollView> view, Engine::Vec2 focusPoint,
                                                     float speed) {
    co_await LerpToScrollPositionFrameTask(view, CalculateFocusedScrollPosition(*view, focusPoint), speed);
}

Engine::Task ExtensionMethods::FocusOnItemFrameTask(Engine::Ref<Engine::ScrollView> view,
                                                    Engine::Ref<Engine::RectTransform> item, float speed) {
    // Both references must be alive at this point. The item is needed only for this calculation
    // and may vanish during the glide.
    co_await LerpToScrollPositionFrameTask(view, CalculateFocusedScrollPosition(*view, *item), speed);
}

}  // namespace Utils
