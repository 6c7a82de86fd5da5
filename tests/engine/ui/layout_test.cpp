/*
 * Describes interfaces as text, runs frames and compares the rectangles that come out with ones
 * worked out by hand. Edges are given as left, bottom, right and top in screen pixels, with y
 * going up from the bottom of a 1920 by 1080 screen. Most tests then change a size, a text or a
 * child and check that the layout catches up within the frames they run. The last two also cover
 * when labels are measured again, translated or reported as overflowing.
 */
#include "engine/assets/localization.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "support/interface_test.h"

namespace Engine {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RectanglesLieWhereContentSays) {
    Show(R"(
  Fill: {RectTransform: {Margin: [10, 20, 30, 40]}}
  Middle: {RectTransform: {Size: [200, 100], At: [10, 0]}}
  Corner: {RectTransform: {Anchor: TopRight, Size: 100, Margin: 20}}
  Bar: {RectTransform: {Anchor: StretchBottom, Size: [999, 50], Margin: [100, 5]}}
  Half:
    RectTransform: {Anchor: [0, 0, 0.5, 1]}
    Children:
      Plain:
        Children:
          Inner: {RectTransform: {Anchor: Right, Pivot: 0.5, Size: 40}}
)");
    ExpectEdges("Fill", {10, 20, 1890, 1040});
    // The middle of the screen moved by 10: 960 + 10 - 100 = 870 on the left.
    ExpectEdges("Middle", {870, 490, 1070, 590});
    ExpectEdges("Corner", {1800, 960, 1900, 1060});
    // Stretched sideways, the bar takes its width from the margins, 1920 - 2 x 100, and the 999
    // has no effect.
    ExpectEdges("Bar", {100, 5, 1820, 55});
    // Half ends at 960. The pivot of 0.5 puts the middle of Inner on that edge, so 20 pixels stick
    // out on either side.
    ExpectEdges("Inner", {940, 520, 980, 560});
    EXPECT_EQ(Get<RectTransform>("Fill").Margins(), (Insets{10, 20, 30, 40}));
}

TEST_F(LayoutTest, FollowsTheScreenAndItsSafeAreaAndKeepsAnObjectThatWasMoved) {
    Show(R"(
  Moved: {RectTransform: {Anchor: TopRight, Size: 100}}
  Safe: {SafeArea: {}}
)");
    Find("Moved").SetPosition({1820, 1080});
    Screen::SetSize(1280, 540);
    Screen::SetSafeInsets({40, 0}, {0, 0});
    RunFrames(2);
    // The canvas shrinks by 540 / 1080 = 0.5. The object keeps its distance of 100 from the right
    // edge, now 50 pixels, and its side of 100 becomes 50 too.
    ExpectEdges("Moved", {1180, 490, 1230, 540});
    // The insets are screen pixels and are not scaled with the canvas.
    ExpectEdges("Safe", {40, 0, 1280, 540});
}

TEST_F(LayoutTest, CameraCanvasStaysOnScreenWhileWorldCanvasMovesWithTheWorld) {
    SceneObject& camera = Spawn("Camera: {}");
    const SceneObject& fixed = Spawn("{Canvas: {Mode: Camera}, Children: {A: {RectTransform: {Size: 100}}}}");
    const SceneObject& world = Spawn("{Canvas: {Mode: World}, Children: {A: {RectTransform: {Size: 100}}}}");
    // Half the view is 11 units wide, so the world's origin now lies on the left edge of the
    // screen. The world canvas goes with it, from 910 to -50.
    camera.SetPosition({11, 0});
    RunFrames();
    EXPECT_NEAR(fixed.Find("A")->Get<RectTransform>()->ScreenRect().Min.x, 910, 0.1);
    EXPECT_NEAR(fixed.Find("A")->Position().x, 11, 0.001);
    EXPECT_NEAR(world.Find("A")->Get<RectTransform>()->ScreenRect().Min.x, -50, 0.1);
}

TEST_F(LayoutTest, RowSharesSpareRoomAndShrinksTowardsTheMinimum) {
    Show(R"(
  Row:
    RectTransform: {Anchor: BottomLeft, Size: [500, 100]}
    RowLayout: {Padding: 10, Spacing: 20, Align: TopLeft}
    Children:
      Fixed: {RectTransform: {Size: [100, 30]}}
      One: {LayoutElement: {Min: [20, 0], Preferred: [100, 40], Flexible: [1, 0]}}
      Two: {LayoutElement: {Min: [20, 0], Preferred: [60, 40], Flexible: [2, 1]}}
      Apart: {RectTransform: {Size: 10}, LayoutElement: {Ignore: true}}
)");
    ExpectEdges("Fixed", {10, 60, 110, 90});
    // Inside the padding are 480 pixels. Two gaps and the preferred widths take 40 + 100 + 100 +
    // 60 = 300, and the spare 180 is shared 1 to 2: One gets 160 and Two 180.
    ExpectEdges("One", {130, 50, 290, 90});
    ExpectEdges("Two", {310, 10, 490, 90});
    // An ignored child keeps its own place in the middle of the row and takes no room from the
    // others.
    ExpectEdges("Apart", {245, 45, 255, 55});

    Get<RectTransform>("Row").SetWidth(260);
    RunFrames();
    // Now 100 pixels remain for One and Two, 60 above their minimums, where they would like 120.
    // Each gets half of what it wants beyond its minimum: 20 + 40 = 60 and 20 + 20 = 40.
    ExpectEdges("One", {130, 50, 190, 90});
    ExpectEdges("Two", {210, 10, 250, 90});
}

TEST_F(LayoutTest, GridClosesItsGapsInTheFrameACellGoes) {
    Show(R"(
  Grid:
    RectTransform: {Anchor: TopLeft, Size: [250, 0]}
    GridLayout: {CellSize: [100, 50], Spacing: 10, Align: TopLeft}
    SizeFitter: {Height: Preferred}
    Children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}, D: {Image: {}}}
)");
    // Two cells and a gap take 210 of the 250, and a third would not fit, so D is second in the
    // second row.
    ExpectEdges("D", {110, 970, 210, 1020});
    Destroy(Find("A"));
    Find("B").SetActive(false);
    RunFrames();
    ExpectEdges("D", {110, 1030, 210, 1080});
    // The height falls to one row while the anchored top edge stays at 1080.
    ExpectEdges("Grid", {0, 1030, 250, 1080});
}

TEST_F(LayoutTest, NestedFittersGrowWithWrappedTextInOneFrame) {
    Show(R"(
  Panel:
    RectTransform: {Size: [300, 0]}
    ColumnLayout: {Padding: 10}
    SizeFitter: {Height: Preferred}
    Children:
      Inner:
        ColumnLayout: {}
        Children:
          Text: {Label: {Text: word, Size: 40}}
)");
    // One line of 40 x 1.2 = 48 and the padding of 10 above and below.
    EXPECT_NEAR(Get<RectTransform>("Panel").Size().y, 68, 1);
    Get<Label>("Text").SetText("unquestionably unquestionably unquestionably");
    Get<Label>("Text").SetFontSize(30);
    RunFrames();
    // Each word needs a line of its own at this width: 3 x 36 + 20 = 128.
    EXPECT_NEAR(Get<RectTransform>("Panel").Size().y, 128, 1);
    EXPECT_THAT(Label::AllOverflowing(), ::testing::IsEmpty());
}

TEST_F(LayoutTest, IdleFramesMeasureNothing) {
    struct Counter final : Component, LayoutSource {
        mutable int Calls = 0;
        // Counts the calls but answers 1 each time, so measuring again never changes the layout by
        // itself.
        LayoutSize Measure(int) const override { return {.Preferred = static_cast<float>(++Calls > 0)}; }
    };
    Show("  Row: {RowLayout: {}, Children: {Text: {Label: {Text: same}}}}");
    const Counter& counter = Find("Text").Add<Counter>();
    // Setting the text it already has must not ask for a new layout.
    Get<Label>("Text").SetText("same");
    RunFrames(10);
    EXPECT_EQ(counter.Calls, 0);
    Get<Label>("Text").SetText("other");
    RunFrames();
    EXPECT_GT(counter.Calls, 0);
}

TEST_F(LayoutTest, LabelsFollowTheLanguageUntilGivenATextAndReportOverflowOnlyWhileVisible) {
    Show(R"(
  Keyed: {Label: {Key: MainScene/General/PerksTitle}}
  Replaced: {Label: {Key: MainScene/General/PerksTitle}}
  Tight: {RectTransform: {Size: [30, 40]}, CanvasGroup: {}, Label: {Text: much too long, Wrap: false}}
)");
    // A text set by hand cuts the label off from its key, so the change of language below passes
    // it by.
    Get<Label>("Replaced").SetText("mine");
    Localization::SetLanguage("fr");
    EXPECT_EQ(Get<Label>("Keyed").Text(), "Atouts");
    EXPECT_EQ(Get<Label>("Replaced").Text(), "mine");

    EXPECT_THAT(Label::AllOverflowing(), ::testing::ElementsAre(&Get<Label>("Tight")));
    // Seen at once, without running a frame.
    Get<CanvasGroup>("Tight").Alpha = 0.0f;
    EXPECT_THAT(Label::AllOverflowing(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
