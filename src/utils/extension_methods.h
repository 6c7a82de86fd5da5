#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enums.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "utils/comparison_type.h"

namespace Engine {
class Body;
class Camera;
class GridLayout;
class PolygonCollider;
class RectTransform;
class SceneObject;
class ScrollView;
class Sprite;
enum class EForceMode;
}  // namespace Engine

namespace Utils {

/// Small operations that the whole game shares.
class ExtensionMethods {
public:
    // Numbers and text

    /// True for an unknown `type`.
    static bool Compare(double a, double b, EComparisonType type);
    static bool Compare(float a, float b, EComparisonType type);
    /// From `minimum` up to `maximum`, unseeded.
    static double GetRandomNumber(double minimum, double maximum);
    /// Three significant digits, cut rather than rounded: 999, 1.99K, 12.3K, 2.5B, and then 1.5E+12.
    static std::string ToCompactNumberString(double number);
    /// Empty for 0; throws `std::out_of_range` below that and above 3999.
    static std::string ToRoman(int number);
    /// A volume from 0 to 1 as the mixer wants it, from -80 to 0.
    static float PercentageToDecibel(float volume);

    /// The text "Enums/<enumeration>/<value>", or the value's name when there is none.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    static std::string ToLocalizedString(Enum value) {
        return LocalizeEnumValue(Engine::DescribeEnum<Enum>().Name, Engine::EnumName(value));
    }
    static std::string ToLocalizedString(bool value);

    // The scene. Destroyed children stay until the end of the frame.

    static void DestroyAllChildren(Engine::SceneObject& parent);
    static void DestroyAllChildrenExceptOne(Engine::SceneObject& parent, const Engine::SceneObject* ignored);
    static void SetLayerRecursive(Engine::SceneObject& parent, int layer);
    static void ToggleLayer(Engine::Camera& camera, int layer, bool show);
    /// Runs a task to its end inside this call, with every wait collapsed and awaited tasks run the same way. Waiting
    /// for a task that was started and still runs is an error, which ends the task and is logged.
    static void ExecuteFrameTaskSynchronously(Engine::Task task);
    /// Moves an object from `start` to just short of `end` in `seconds` of scaled time.
    static Engine::Task LerpPosition(Engine::Ref<Engine::SceneObject> object, float seconds, Engine::Vec2 start,
                                     Engine::Vec2 end);

    // Physics

    /// Does nothing when either is missing.
    static void UpdateShapeToSprite(Engine::PolygonCollider* collider, const Engine::Sprite* sprite);
    /// Pushes away from `position`, with a force that falls to nothing one world unit from it.
    static void AddExplosionForce(Engine::Body& body, float force, Engine::Vec2 position, float upwardsModifier,
                                  Engine::EForceMode mode);

    // Layouts and scroll views. Points are measured from the lower left corner of the view's content.

    /// As the children lie now.
    static Engine::Vec2Int GetColumnAndRowCount(const Engine::GridLayout& grid);
    /// The normalized position that centres the point or the item, as far as the view can scroll.
    static Engine::Vec2 CalculateFocusedScrollPosition(const Engine::ScrollView& view, Engine::Vec2 focusPoint);
    static Engine::Vec2 CalculateFocusedScrollPosition(const Engine::ScrollView& view,
                                                       const Engine::RectTransform& item);
    static void FocusAtPoint(Engine::ScrollView& view, Engine::Vec2 focusPoint);
    static void FocusOnItem(Engine::ScrollView& view, const Engine::RectTransform& item);
    /// These glide there, in 1 / `speed` real seconds.
    static Engine::Task LerpToScrollPositionFrameTask(Engine::Ref<Engine::ScrollView> view, Engine::Vec2 target,
                                                      float speed);
    static Engine::Task FocusAtPointFrameTask(Engine::Ref<Engine::ScrollView> view, Engine::Vec2 focusPoint,
                                              float speed);
    static Engine::Task FocusOnItemFrameTask(Engine::Ref<Engine::ScrollView> view,
                                             Engine::Ref<Engine::RectTransform> item, float speed);

private:
    static std::string LocalizeEnumValue(std::string_view enumeration, std::string_view value);
};

}  // namespace Utils
