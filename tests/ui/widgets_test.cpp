/*
 * Tests the basic interface widgets in small scenes, most of them written out as text in the test
 * itself. Show builds the scene, the input feed plays keys, mouse and gamepad, and frames are run
 * so that the widgets can react before their state is read. A click on an ExposedButton waits to
 * be polled, so tests count clicks by asking in every frame.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "support/interface_test.h"
#include "ui/popups/confirmation_popup.h"
#include "ui/popups/input_popup.h"
#include "ui/view/set_camera_size.h"
#include "ui/widgets/dynamic_item_list.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {
namespace {

using Engine::EGamepadElement;
using Engine::EKey;
using Engine::InputFeed;

class WidgetsTest : public InterfaceTest {
protected:
    WidgetsTest() { Launch(); }

    /// Polls the button in every frame, as its screen would.
    int CountClicks(std::string_view name, double seconds = 0.1) const {
        int clicks = 0;
        // Rounds to the nearest whole frame, so that a division falling just short does not lose
        // one.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            RunFrames();
            clicks += static_cast<int>(Get<ExposedButton>(name).Clicked());
        }
        return clicks;
    }
};

TEST_F(WidgetsTest, AClickWaitsForOnePollAndIsLostWithTheButton) {
    Show("  Go: {Template: templates/ui/button}");
    ExposedButton& button = Get<ExposedButton>("Go");
    Click("Go");
    // Passing false only looks, so the click is still there for the first counting poll, which
    // uses it up.
    EXPECT_TRUE(button.Clicked(false));
    EXPECT_EQ(CountClicks("Go"), 1);

    // Nothing is polled until the end, so a count of 0 covers a waiting click dropped by hiding
    // the button, a right click, and a click on a disabled button.
    Click("Go");
    Find("Go").SetActive(false);
    Find("Go").SetActive(true);
    Click("Go", Engine::EMouseButton::Right);
    button.Interactable = false;
    Click("Go");
    EXPECT_EQ(CountClicks("Go"), 0);
}

TEST_F(WidgetsTest, ThePressThatShowedAButtonDoesNotFireItButTheNextDoes) {
    for (const std::string onDown : {"false", "true"}) {
        // The key is down before the button exists. Neither that press nor its release may fire
        // the button, in either trigger mode.
        InputFeed::SetKey(EKey::X, true);
        Settle();
        Show("  Go: {ExposedButton: {InputAction: SkipTurn, TriggerOnButtonDown: " + onDown + "}}");
        InputFeed::SetKey(EKey::X, false);
        EXPECT_EQ(CountClicks("Go"), 0) << onDown;
        InputFeed::TapKey(EKey::X);
        EXPECT_EQ(CountClicks("Go"), 1) << onDown;
    }
}

TEST_F(WidgetsTest, AHeldActionFiresEveryThreeQuartersOfASecond) {
    Show(
        "  Go: {ExposedButton: {InputAction: SkipTurn, TriggerOnHold: true, HoldTimerFillImage: Fill}}\n"
        "  Fill: {Image: {}}");
    InputFeed::SetKey(EKey::X, true);
    // Holding for 0.6 of 0.75 seconds fills 0.8 of the image. Letting go drops the progress, and a
    // new hold of 2 seconds fires at 0.75 and 1.5, as the third is due only at 2.25.
    EXPECT_EQ(CountClicks("Go", 0.6), 0);
    EXPECT_NEAR(Get<Engine::Image>("Fill").FillAmount, 0.8f, 0.03f);
    InputFeed::SetKey(EKey::X, false);
    EXPECT_EQ(CountClicks("Go"), 0);
    EXPECT_EQ(Get<Engine::Image>("Fill").FillAmount, 0.0f);
    InputFeed::SetKey(EKey::X, true);
    EXPECT_EQ(CountClicks("Go", 2.0), 2);
}

TEST_F(WidgetsTest, TheNewestLayerHasTheFocusAndTheActions) {
    Show(R"(
  Screen:
    NavigationLayer: {FirstSelected: Below}
    Children:
      Below: {ExposedButton: {InputAction: SkipTurn, OnlyTriggerActionIfLayerActive: true}}
  Popup:
    Active: false
    NavigationLayer: {FirstSelected: Above}
    Children:
      Above: {ExposedButton: {}}
)");
    EXPECT_EQ(Engine::EventSystem::Selected(), nullptr);
    // Nothing is selected until a gamepad press asks for it; after that, showing a layer moves the
    // focus to its first button at once.
    Tap(EGamepadElement::DpadDown);
    EXPECT_TRUE(Get<ExposedButton>("Below").Selected);

    Find("Popup").SetActive(true);
    EXPECT_TRUE(Get<ExposedButton>("Above").Selected);
    // The key belongs to Below, whose layer is no longer the newest, so the press is ignored until
    // the popup is hidden again.
    InputFeed::TapKey(EKey::X);
    EXPECT_EQ(CountClicks("Below"), 0);

    Find("Popup").SetActive(false);
    InputFeed::TapKey(EKey::X);
    EXPECT_EQ(CountClicks("Below"), 1);
    Find("Screen").SetActive(false);
    EXPECT_FALSE(NavigationLayer::CurrentLayer);
}

TEST_F(WidgetsTest, AHeldEscapeNeverBringsBackALostFocusButAnyOtherPressDoes) {
    Show(R"(
  Screen:
    NavigationLayer: {FirstSelected: Go}
    Children:
      Go: {ExposedButton: {}}
)");
    Tap(EGamepadElement::DpadDown);
    ASSERT_TRUE(Get<ExposedButton>("Go").Selected);
    // Clears the focus while the layer stays open, so that the next suitable press has something
    // to restore.
    Engine::EventSystem::SetSelected(nullptr);
    InputFeed::SetKey(EKey::Escape, true);
    RunFrames(5);
    EXPECT_EQ(Engine::EventSystem::Selected(), nullptr);
    InputFeed::SetKey(EKey::Escape, false);
    Tap(EGamepadElement::DpadDown);
    EXPECT_TRUE(Get<ExposedButton>("Go").Selected);
}

TEST_F(WidgetsTest, TilesShrinkIntoTwoRowsAndTheFocusStopsAtTheirEdges) {
    Show(R"(
  List:
    RectTransform: {Size: [285, 300]}
    GridLayout: {CellSize: 100}
    DynamicItemList: {ItemListParent: ., GridLayout: ., ItemTemplate: templates/ui/tile}
)");
    DynamicItemList& list = Get<DynamicItemList>("List");
    list.Init(std::vector{0, 1, 2, 3, 4}, [](int) { return TileVisuals(); });
    RunFrames(20);
    // Three columns share the width of 285, which gives 285 / 3 = 95 for a tile, and the five
    // tiles form the rows 0 1 2 and 3 4.
    EXPECT_EQ(list.GridLayout->CellSize(), Engine::Vec2(95.0f));
    EXPECT_EQ(list.GetSelectedItem<float>(), std::nullopt);

    using enum EGamepadElement;
    Tap(LeftStick);
    list.Select();
    // The focus stays put left of 0, right of 2 and below 2, where the shorter second row has no
    // tile. From 1, down leads to 4.
    const std::vector<std::pair<EGamepadElement, int>> moves{
        {DpadLeft, 0}, {DpadRight, 1}, {DpadRight, 2}, {DpadRight, 2}, {DpadDown, 2}, {DpadLeft, 1}, {DpadDown, 4}};
    for (const auto& [button, expected] : moves) {
        Tap(button);
        EXPECT_EQ(list.GetSelectedItem<int>(), expected);
    }
    // With looping on, right from the last tile goes to the first instead of stopping.
    list.LoopWithLeftRight = true;
    Tap(DpadRight);
    EXPECT_EQ(list.GetSelectedItem<int>(), 0);
}

TEST_F(WidgetsTest, AQuestionEndsWithItsAnswer) {
    Show("  Question: {Template: templates/popups/confirmation_popup}\n  Host: {Image: {}, RectTransform: {Size: 1}}");
    ConfirmationPopup& popup = Get<ConfirmationPopup>("Question");
    for (const bool confirm : {true, false}) {
        // The task runs on a separate host, as the popup hides itself once answered. Asking twice
        // shows that the second answer replaces the first.
        const auto task = Get<Engine::Image>("Host").StartTask(popup.ShowFrameTask("Sure?", "Yes", "No"));
        RunSeconds(0.3);
        EXPECT_TRUE(task.IsRunning());
        Click(confirm ? "OkButton" : "CancelButton");
        EXPECT_FALSE(task.IsRunning() || popup.IsShown());
        EXPECT_EQ(popup.WasConfirmed, confirm);
    }
}

TEST_F(WidgetsTest, AnEntryGivesItsTextOnlyWhenConfirmed) {
    Show("  Entry: {Template: templates/popups/input_popup}\n  Host: {Image: {}, RectTransform: {Size: 1}}");
    InputPopup& popup = Get<InputPopup>("Entry");
    // Both rounds type the same word into the same popup, so cancelling must drop the new text as
    // well as the one kept from the first round.
    for (const auto& [key, expected] : {std::pair(EKey::Return, "swordfish"), std::pair(EKey::Escape, "")}) {
        Get<Engine::Image>("Host").StartTask(popup.ShowFrameTask("Code?", "OK", "Type here"));
        Settle();
        InputFeed::TypeText("swordfish");
        Settle();
        Tap(key);
        EXPECT_FALSE(popup.IsShown());
        EXPECT_EQ(popup.InputText, expected);
    }
}

TEST_F(WidgetsTest, TheCameraKeepsItsWidthOnNarrowScreensAndEasesIntoACloseUp) {
    Engine::Screen::SetSize(1024, 768);
    const Engine::SceneObject& object = Spawn("{Camera: {}, SetCameraSize: {CloseUpSize: 3, CloseUpPosition: [4, 0]}}");
    const float& size = object.Get<Engine::Camera>()->OrthographicSize;
    // The half width stays 11, so at 4:3 the size is 11 / (4/3) = 8.25. It shrinks no further than
    // 11 / (16/9) = 6.1875, so the wider second screen shows more at its sides.
    EXPECT_FLOAT_EQ(size, 8.25f);
    Engine::Screen::SetSize(2520, 1080);
    RunSeconds(2.0);
    EXPECT_NEAR(size, 6.1875f, 0.001f);

    object.Get<SetCameraSize>()->Zoomed = true;
    RunSeconds(0.2);
    // After 0.2 seconds the camera has set off but covered at most half of the way to 4, so a jump
    // would fail here.
    EXPECT_THAT(object.Position().x, ::testing::AllOf(::testing::Gt(0.5f), ::testing::Le(2.0f)));
    RunSeconds(2.0);
    EXPECT_NEAR(object.Position().x, 4.0f, 0.001f);
    EXPECT_NEAR(size, 3.0f, 0.001f);
}

TEST_F(WidgetsTest, EdgesMoveOnlyWhileTheirCauseIsShown) {
    Show(R"(
  Panel: {RectTransform: {Margin: 10}}
  Cause: {ChangeEdgeOffsetsWhenShown: {Target: Panel, EdgeSettings: [[Top, 80], [Left, 0]]}}
)");
    // The edges read left, bottom, right, top on a 1920 by 1080 screen. The cause replaces two of
    // the margins of 10: top becomes 1080 - 80 = 1000 and left 0.
    ExpectEdges("Panel", {0, 10, 1910, 1000});
    Find("Cause").SetActive(false);
    ExpectEdges("Panel", {10, 10, 1910, 1070});
}

TEST_F(WidgetsTest, AListScrollsToTheFocusButNotUnderTheMouse) {
    Show(R"(
  List:
    Template: templates/ui/scroll_view
    RectTransform: {Size: [400, 200]}
    SnapScrollToSelection: {ScrollView: .}
    Children:
      Viewport/Content/Gap: {LayoutElement: {Min: [-1, 900]}}
      Viewport/Content/Last: {Template: templates/ui/button}
)");
    const Engine::Rect window = Get<Engine::RectTransform>("List").ScreenRect();
    // While the mouse is the device in use, selecting does not scroll the list. The West button
    // used later is no direction, so the scroll comes from the change of device and not from a
    // moved focus.
    Engine::InputFeed::MoveMouse({5.0f, 5.0f});
    Settle();
    Get<ExposedButton>("Last").Select();
    RunFrames(2);
    EXPECT_FALSE(window.Contains(CenterOf("Last")));
    Tap(EGamepadElement::West);
    EXPECT_TRUE(window.Contains(CenterOf("Last")));
}

TEST_F(WidgetsTest, ALockedPlainButtonIgnoresThePointerButNotItsKey) {
    Show(R"(
  Go:
    RectTransform: {Size: 200}
    Image: ui/white
    Button: {Interactable: false}
    ButtonKeybind: {Key: X, Button: .}
    ScaleButton: {}
    ChangeColorOnHover: {Target: Mark, DefaultColor: White, HoverColor: ff0000}
    Children:
      Mark: {Image: ui/white}
)");
    int clicks = 0;
    Engine::Button& button = Get<Engine::Button>("Go");
    button.OnClick.Subscribe(&button, [&clicks] { ++clicks; });
    const auto expectLookUnderPointer = [this](float scale, float green) {
        // The pointer goes to the corner first, so that each check enters the button anew and
        // hover effects have a reason to start.
        for (const Engine::Vec2& point : {Engine::Vec2(5.0f), CenterOf("Go")}) {
            Engine::InputFeed::MoveMouse(point);
            RunSeconds(0.3);
        }
        EXPECT_FLOAT_EQ(Find("Go").LocalScale().x, scale);
        EXPECT_FLOAT_EQ(Get<Engine::Image>("Mark").Color.G, green);
    };
    expectLookUnderPointer(1.0f, 1.0f);
    Click("Go");
    Tap(EKey::X);
    // Of the two tries only the key counted, as the keybind works even on a disabled button.
    EXPECT_EQ(clicks, 1);
    button.Interactable = true;
    // Once enabled, the button grows to 1.1, and the mark turns from white to ff0000, which takes
    // its green from 1 to 0.
    expectLookUnderPointer(1.1f, 0.0f);
}

}  // namespace
}  // namespace UI
