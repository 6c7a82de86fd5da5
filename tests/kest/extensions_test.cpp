/*
 * Exercises the string, number, gradient, cancellation, hierarchy, rect and trajectory helpers
 * with small fixed inputs whose results can be worked out by hand. The plain tests call static
 * functions directly. The fixture tests spawn a little hierarchy from text, find objects in it by
 * path and compare what the helpers return with the layout of that text, so changing a position, a
 * size or a component there changes the expected values too.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "kest/common/search_utils.h"
#include "kest/debug/debug_dev.h"
#include "kest/extensions/collection_extensions.h"
#include "kest/extensions/geometry_extensions.h"
#include "kest/extensions/number_extensions.h"
#include "kest/extensions/picture_extensions.h"
#include "kest/extensions/scene_object_extensions.h"
#include "kest/extensions/string_extensions.h"
#include "kest/extensions/task_helper.h"
#include "kest/extensions/transform_extensions.h"
#include "kest/extensions/type_extensions.h"
#include "kest/extensions/ui_extensions.h"
#include "support/engine_test.h"
#include "utils/mobile_utilities.h"
#include "utils/trajectory_preview_2d.h"

namespace Kest {
namespace {

using Extensions = EngineTest;

TEST(StringExtensions, WorkOnCharactersNotBytes) {
    using S = StringExtensions;
    // The word limits show that a cut inside a word moves forward to its end: the seventh
    // character of "hello big world" is the b of "big", so "big" is kept whole. "été" has three
    // characters but five bytes in UTF-8, so counting bytes would cut it short. In the tag case,
    // "< b\n>" stays because a bracket followed by a space is treated as text. The flag of
    // ToLowerAddSpaces decides whether a run of capitals is split from the word after it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {S::TruncateAtWord("hello big world", 7), "hello big"},
        {S::TruncateAtWord("hello big world", 12), "hello big world"},
        {S::TruncateAtWord("hello big world", 20), "hello big world"},
        {S::Truncate("été chaud", 3), "été"},
        {S::RemoveMultipleWhiteSpaces("a \t\n b c"), "a b c"},
        {S::RemoveLineBreaks("a\r\nb\nc"), "abc"},
        {S::RemoveTags("<b>a</b> < b\n>"), "a < b\n>"},
        {S::ToTitleCase("l'été à la BBC", "fr-FR"), "L'été À La BBC"},
        {S::ToLowerAddSpaces("PlayerHealthBar", false), "player health bar"},
        {S::ToLowerAddSpaces("OldHUDBar", true), "old hud bar"},
        {S::ToLowerAddSpaces("OldHUDBar", false), "old hudbar"},
        {S::FirstCharToUpper("écran"), "Écran"},
        {TypeExtensions::SimpleQualifiedName(typeid(std::filesystem::path)), "std::filesystem::path"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // Matching ignores case, since "outback" has to find OutBack.
    EXPECT_EQ(S::ToEnum<Engine::EEase>("outback"), Engine::EEase::OutBack);
    // An empty string has no first character to raise, so it is refused with an exception and not
    // returned unchanged.
    EXPECT_THROW(S::FirstCharToUpper(""), std::invalid_argument);
}

TEST(NumberExtensions, WrapAndKeepTheirSign) {
    // Both ends of the range are inclusive: 9 + 1 passes the upper end and lands on 0, and 0 - 1
    // lands on 9.
    EXPECT_EQ(IntegerExtensions::Increment(9, 0, 9, 1), 0);
    EXPECT_EQ(IntegerExtensions::Increment(0, 0, 9, -1), 9);
    // Turning from +x to -y about +z is clockwise, hence the minus sign that an unsigned angle
    // would lose. The second vector has length 2 to show that length does not matter.
    EXPECT_NEAR(VectorExtentions::SignedAngleFromDirection({1, 0, 0}, {0, -2, 0}, {0, 0, 1}), -90.0f, 1e-4f);
    // The two gradients have keys at 0 and at 0.5 and 1, so the blend needs all three times. At
    // 0.5 the first is white (1) and the second black (0), which at a weight of 0.25 gives 1 *
    // 0.75 + 0 * 0.25 = 0.75.
    const Engine::Gradient late{{{0.5f, Engine::kBlack}, {1.0f, Engine::kWhite}}};
    const Engine::Gradient mixed = Gradient::Lerp({{{0.0f, Engine::kWhite}}}, late, 0.25f);
    EXPECT_EQ(mixed.Keys.size(), 3U);
    EXPECT_FLOAT_EQ(mixed.Evaluate(0.5f).R, 0.75f);
}

TEST(TaskHelper, ARefreshCancelsTheOldTokenAndAParentTheNewOne) {
    TaskHelper::Source parent;
    TaskHelper::Source child;
    const std::stop_token first = TaskHelper::RefreshToken(child);
    // Refreshing the same source a second time stops the first token. The new one is also tied to
    // the parent's token, so killing the parent below stops it although the child itself is not
    // touched.
    const std::stop_token second = TaskHelper::RefreshTokenAndLink(child, TaskHelper::RefreshToken(parent));
    EXPECT_TRUE(first.stop_requested() && !second.stop_requested());
    TaskHelper::Kill(parent);
    EXPECT_TRUE(second.stop_requested());
}

TEST_F(Extensions, PathsSearchesAndBoundsFollowTheHierarchy) {
    const Engine::SceneObject& root = Spawn(R"(
Children:
  Mid:
    Position: [5, 5]
    Collider3D:
    Children: {Leaf: {MeshFilter: {Vertices: [[-1, 0, 0], [1, 2, 3]]}}}
  Other: {MeshFilter: {}, Collider3D: {}, Active: false}
  Last: {MeshFilter: {}, Position: [-1, 0]}
)");
    const Engine::SceneObject& leaf = *root.Find("Mid/Leaf");
    EXPECT_EQ(TransformExtensions::FullPath(leaf), "/Root/Mid/Leaf");
    EXPECT_EQ(TransformExtensions::GetPathRelativeTo(leaf, *root.Find("Mid")), "Leaf");
    EXPECT_EQ(SceneObjectExtensions::FindByAbsolutePath("/Root/Mid/Leaf"), &leaf);
    EXPECT_EQ(SceneObjectExtensions::FindByAbsolutePath("Root"), &root);
    // The collider is the barrier: Mid has one, which hides the mesh of its child Leaf, and Other
    // carries one beside its own mesh. That leaves Last as the single result.
    EXPECT_EQ((SearchUtils::GetComponentsInChildrenWithBarrier<MeshFilter, Collider3D>(root)),
              std::vector{root.Find("Last")->Get<MeshFilter>()});
    // Leaf's vertices move by Mid's (5, 5) to (4, 5, 0) and (6, 7, 3). Last has no vertices but
    // still counts as a point at (-1, 0, 0), which pulls the lower corner out to there.
    EXPECT_EQ(SceneObjectExtensions::GetBoundsFromMesh(root), (Bounds{{-1, 0, 0}, {6, 7, 3}}));
}

TEST_F(Extensions, InsetsCountInwardsOnAllSides) {
    const Engine::SceneObject& root =
        Spawn("{RectTransform: {Anchor: Center, Size: 200}, Children: {A: {RectTransform: {}}}}");
    auto& rect = *root.Find("A")->Get<Engine::RectTransform>();
    // The order is left, right, top, bottom. SetTop then replaces the third value and must leave
    // the others alone, so the size is 200 - 10 - 20 = 170 by 200 - 30 - 40 = 130.
    RectTransformExtensions::SetLeftRightTopBottom(rect, {10, 20, 0, 40});
    RectTransformExtensions::SetTop(rect, 30);
    EXPECT_EQ(RectTransformExtensions::GetLeftRightTopBottom(rect), Engine::Vec4(10, 20, 30, 40));
    EXPECT_EQ(rect.Size(), Engine::Vec2(170, 130));
}

TEST_F(Extensions, ATrajectoryEndsOnTheFirstWall) {
    const Engine::SceneObject& ball =
        Spawn("{Body: {GravityScale: 0, Mass: 2}, LineRenderer: {}, TrajectoryPreview2D: {}}");
    // Held by reference, so it shows the new points after each ShowPreview without being fetched
    // again.
    const std::vector<Engine::Vec2>& points = ball.Get<Engine::LineRenderer>()->Points;
    ball.Get<Utils::TrajectoryPreview2D>()->ShowPreview({40.0f, 0.0f});
    EXPECT_EQ(points.size(), 30U);
    // Without gravity the path runs straight along x. The box is 1 wide around x = 4, so its near
    // face is at 3.5, where the shortened path has to end.
    Spawn("{Position: [4, 0], BoxCollider: {Size: 1}}");
    ball.Get<Utils::TrajectoryPreview2D>()->ShowPreview({40.0f, 0.0f});
    EXPECT_EQ(points.size(), 5U);
    EXPECT_NEAR(points.back().x, 3.5f, 0.02f);
}

}  // namespace
}  // namespace Kest
