/*
 * Checks layout components that derive a scale mode, a preferred size or a camera viewport from
 * the size of the screen, of a parent or of the object itself. Each test sets that size, runs
 * frames so that the components can react, and compares the outcome with simple arithmetic.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace Mobile {
namespace {

using Engine::SceneObject;
using Engine::Screen;
using Engine::Vec2;

using PhoneFitters = EngineTest;

TEST_F(PhoneFitters, ACanvasScalesByHeightOnPhonesAndByWidthOnTablets) {
    const SceneObject& canvas = Spawn(R"(
        ScreenSizeChangeDetector: {}
        CanvasScaler: {}
        CanvasScaleAspectChangeListener: {CanvasScaler: ., TabletObjects: Tablet, PhoneObjects: Phone}
        Children: {Tablet: {}, Phone: {}})");
    // The ratios are 2.22, 1.33 and 1.7. The last is narrower than sixteen by nine (1.78) and must
    // still count as a phone.
    for (const auto& [width, height, isPhone] :
         {std::tuple(2400, 1080, true), {2048, 1536, false}, {1700, 1000, true}}) {
        Screen::SetSize(width, height);
        RunFrames();
        EXPECT_EQ(canvas.Get<Engine::CanvasScaler>()->MatchWidthOrHeight, isPhone ? 1.0f : 0.0f) << width;
        EXPECT_EQ(canvas.Find("Phone")->IsActiveSelf(), isPhone);
        EXPECT_EQ(canvas.Find("Tablet")->IsActiveSelf(), !isPhone);
    }
}

TEST_F(PhoneFitters, ASquareFollowsItsParentsWidthUpToItsLimit) {
    const SceneObject& parent = Spawn(R"(
        RectTransform: {Size: [500, 90]}
        Children:
          Square:
            LayoutElement: {}
            CalculateHeightFromWidth: {LayoutElement: ., Parent: .., MaxValue: 400, Padding: 20})");
    const auto& square = *parent.GetInChildren<Engine::LayoutElement>();
    RunFrames();
    // 500 - 20 of padding is 480, which the limit cuts to 400. At a width of 300 the result is
    // 280, below the limit, and the minimum follows the preferred size.
    EXPECT_EQ(square.Preferred(), Vec2(400.0f));
    parent.Get<Engine::RectTransform>()->SetWidth(300.0f);
    RunFrames();
    EXPECT_EQ(square.Preferred(), Vec2(280.0f));
    EXPECT_EQ(square.Min(), Vec2(280.0f));
}

TEST_F(PhoneFitters, AWidthIsAskedForInProportionToTheHeight) {
    const SceneObject& box = Spawn("{RectTransform: {Size: [10, 90]}, SetPreferredWidthByHeight: {}}");
    RunFrames();
    // 90 * 16 / 9 = 160. The box's own width of 10 plays no part.
    EXPECT_NEAR(box.Get<Engine::LayoutElement>()->Preferred().x, 160.0f, 0.01f);
}

TEST_F(PhoneFitters, ACameraGetsBarsWhereTheScreenIsNotSixteenByNine) {
    // At 1600 by 1200 a sixteen by nine picture is 900 high, which leaves 150 above and below: 150
    // / 1200 = 0.125. At 2000 by 1000 it is 1777.8 wide, which leaves 111.1 at each side: 111.1 /
    // 2000 = 0.0556.
    for (const auto& [width, height, corner] :
         {std::tuple(1600, 1200, Vec2(0.0f, 0.125f)), {2000, 1000, Vec2(0.0556f, 0.0f)}}) {
        Screen::SetSize(width, height);
        const auto& camera = *Spawn("{Camera: {}, CameraStretchFix: {}}").Get<Engine::Camera>();
        RunFrames();
        EXPECT_LT(glm::distance(camera.Viewport.Min, corner), 0.001f) << width;
        EXPECT_LT(glm::distance(camera.Viewport.Max, 1.0f - corner), 0.001f) << width;
    }
}

}  // namespace
}  // namespace Mobile
