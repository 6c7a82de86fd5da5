/*
 * Helpers for interface rectangles, scrolling, navigation and layout. The four single-edge setters
 * go through `SetInset`, which reads all margins, changes one and writes them back, so the other
 * three edges keep their values. The remaining functions stand alone and pass their work to the
 * engine's layout, event and selection types.
 */
#include "kest/extensions/ui_extensions.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/selectable.h"

namespace Kest {
namespace {

// `edge` is a pointer to the member to change, which lets one function serve all four sides.
void SetInset(Engine::RectTransform& rt, float Engine::Insets::* edge, float inset) {
    Engine::Insets margins = rt.Margins();
    margins.*edge = inset;
    rt.SetMargins(margins);
}

}  // namespace

void RectTransformExtensions::SetLeft(Engine::RectTransform& rt, float left) {
    SetInset(rt, &Engine::Insets::Left, left);
}

void RectTransformExtensions::SetRight(Engine::RectTransform& rt, float right) {
    SetInset(rt, &Engine::Insets::Right, right);
}

void RectTransformExtensions::SetTop(Engine::RectTransform& rt, float top) {
    SetInset(rt, &Engine::Insets::Top, top);
}

void RectTransformExtensions::SetBottom(Engine::RectTransform& rt, float bottom) {
    SetInset(rt, &Engine::Insets::Bottom, bottom);
}

Engine::Vec4 RectTransformExtensions::GetLeftRightTopBottom(const Engine::RectTransform& rt) {
    const Engine::Insets margins = rt.Margins();
    return {margins.Left, margins.Right, margins.Top, margins.Bottom};
}

void RectTransformExtensions::SetLeftRightTopBottom(Engine::RectTransform& rt, Engine::Vec4 insets) {
    // The vector runs left, right, top, bottom, as in `GetLeftRightTopBottom`, while the fields
    // are named here in another order. Keep the pairs matched by name.
    rt.SetMargins({.Left = insets.x, .Bottom = insets.w, .Right = insets.y, .Top = insets.z});
}

Engine::Vec2 UiExtensions::GetSnapToPositionToBringChildIntoView(const Engine::ScrollView& view,
                                                                 const Engine::RectTransform& child) {
    constexpr float kRowsAbove = 1.5f;
    // Must come before the positions are read, as pending layout could still move the child.
    Engine::Layout::Settle();
    const Engine::Vec2 lead(0.0f, kRowsAbove * child.SizeDelta().y);
    // Negated because the content moves against the child's offset. With the viewport at 0, a
    // child at y -300 and 40 high has a lead of 60, and the content goes to y 240.
    return -(view.Viewport().Owner().LocalPosition() + child.Owner().LocalPosition() + lead);
}

void NavigationExtension::SetNavigation(Engine::Selectable& target, Engine::Selectable* up, Engine::Selectable* down,
                                        Engine::Selectable* left, Engine::Selectable* right) {
    // A reference, so the assignments below change the target itself.
    Engine::Navigation& navigation = target.Navigation;
    navigation.Up = up ? up : navigation.Up.Get();
    navigation.Down = down ? down : navigation.Down.Get();
    navigation.Left = left ? left : navigation.Left.Get();
    navigation.Right = right ? right : navigation.Right.Get();
}

bool UiHelper::IsCursorOverUserInterface(bool defaultValue) {
    // With no graphic enabled the event system is not asked at all.
    return Engine::Graphic::AllEnabled().empty() ? defaultValue : Engine::EventSystem::IsPointerOverInterface();
}

void UiHelper::RefreshLayoutGroupsImmediateAndRecursive(const Engine::SceneObject& root) {
    for (const Engine::LayoutGroup* group : root.GetAllInChildren<Engine::LayoutGroup>()) {
        Engine::Layout::Rebuild(group->Owner());
    }
}

}  // namespace Kest
