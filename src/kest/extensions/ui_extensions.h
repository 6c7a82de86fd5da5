#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {
class ScrollView;
class Selectable;
}  // namespace Engine

namespace Kest {

/// Insets count inwards from the edges of the area that the rectangle is anchored to.
struct RectTransformExtensions {
    static void SetLeft(Engine::RectTransform& rt, float left);
    static void SetRight(Engine::RectTransform& rt, float right);
    static void SetTop(Engine::RectTransform& rt, float top);
    static void SetBottom(Engine::RectTransform& rt, float bottom);
    static Engine::Vec4 GetLeftRightTopBottom(const Engine::RectTransform& rt);
    static void SetLeftRightTopBottom(Engine::RectTransform& rt, Engine::Vec4 insets);
};

struct UiExtensions {
    /// A local position for the view's content.
    static Engine::Vec2 GetSnapToPositionToBringChildIntoView(const Engine::ScrollView& view,
                                                              const Engine::RectTransform& child);
};

struct NavigationExtension {
    /// Null leaves that neighbour as it is. Neighbours count only in the explicit mode, which this does not set.
    static void SetNavigation(Engine::Selectable& target, Engine::Selectable* up = nullptr,
                              Engine::Selectable* down = nullptr, Engine::Selectable* left = nullptr,
                              Engine::Selectable* right = nullptr);
};

struct UiHelper {
    /// `defaultValue` serves while there is no interface at all.
    static bool IsCursorOverUserInterface(bool defaultValue = false);
    static void RefreshLayoutGroupsImmediateAndRecursive(const Engine::SceneObject& root);
};

}  // namespace Kest
