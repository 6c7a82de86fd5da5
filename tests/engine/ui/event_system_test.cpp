/*
 * Builds small interfaces from text, feeds pointer, wheel and key input to them and checks who was
 * hit, what was heard and where things ended up. Handlers and buttons write into one shared list,
 * and reading the list empties it, so each expectation covers only what happened since the one
 * before. Input is fed first and takes effect when the frames after it have run. Positions are
 * screen pixels on a screen of 1920 by 1080, with y going up and the middle at (960, 540).
 */
#include "engine/ui/event_system.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "support/interface_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class Recorder final : public Component, public PointerHandler {
public:
    // Must be set before the first event arrives, because Note writes through it unchecked.
    std::vector<std::string>* Heard = nullptr;

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

private:
    void Note(const std::string& what) const { Heard->push_back(Owner().Name + " " + what); }
};

class EventSystemTest : public InterfaceTest {
protected:
    void Record(SceneObject& object) { object.Add<Recorder>().Heard = &_heard; }
    void RecordButton(const std::string& name) {
        // Writes the bare name, which tells a button's own click from the "name click" of a
        // Recorder.
        Get<Button>(name).OnClick.Subscribe(this, [this, name] { _heard.push_back(name); });
    }
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

TEST_F(EventSystemTest, TheTopHitFollowsDrawingOrderClipsAndGroups) {
    Show(R"(
  Raised: {Canvas: {SortingOrder: 1}, RectTransform: {Size: 10, At: [-300, 0]}, Image: {}}
  Back: {Image: {}}
  Window:
    RectTransform: {Size: 100}
    Clip: {}
    CanvasGroup: {}
    Children:
      Wide: {RectTransform: {Size: [400, 50]}, Image: {}}
      Caption: {Label: {Text: text}}
)");
    // Raised is written first but its canvas has the higher sorting order, so Back does not cover
    // it. It lies at 960 - 300 = 660.
    EXPECT_EQ(EventSystem::TopHit({660, 540}), &Find("Raised"));
    EXPECT_EQ(EventSystem::TopHit({960, 540}), &Find("Wide"));
    // Wide reaches from 760 to 1160, but the window clips it to 910 to 1010, so the point falls
    // through to Back.
    EXPECT_EQ(EventSystem::TopHit({1100, 540}), &Find("Back"));
    Get<CanvasGroup>("Window").BlocksPointer = false;
    EXPECT_FALSE(EventSystem::IsReachable(Find("Wide")));
}

TEST_F(EventSystemTest, HoverReachesEveryAncestorButAClickOnlyTheNearestHandler) {
    Show(R"(
  Outer:
    Image: {}
    Children:
      Inner: {RectTransform: {Size: 100}, Children: {Picture: {Image: {}}}}
)");
    Record(Find("Outer"));
    Record(Find("Inner"));
    Click("Picture");
    // Picture handles nothing itself. Both ancestors hear the pointer enter, innermost first, and
    // the click stops at Inner.
    EXPECT_THAT(Heard(), ElementsAre("Inner enter", "Outer enter", "Inner click"));
    Destroy(Find("Inner"));
    Settle();
    // Outer is still under the pointer, so it hears neither an exit nor a second enter.
    EXPECT_THAT(Heard(), ElementsAre("Inner exit"));

    InputFeed::TapScreen({5, 5});
    Settle();
    // Only the click is counted, because the tap may bring enter and exit events of its own.
    EXPECT_THAT(Heard(), ::testing::Contains("Outer click").Times(1));
}

TEST_F(EventSystemTest, CollidersTakeThePointerWhereNoGraphicDoes) {
    Spawn("Camera: {}");
    SceneObject& ball = Spawn("{Position: [2, 0], CircleCollider: {Radius: 1, IsTrigger: true}}");
    ball.Name = "Ball";
    Record(ball);
    Show("  Cover: {RectTransform: {Size: 20, At: [175, 0]}, Image: {}}");
    // Cover lies over the ball and takes the click, although nothing on it listens.
    Click("Cover");
    EXPECT_THAT(Heard(), ElementsAre());
    // This is 50 pixels above the middle of Cover, which reaches up only 10, and still inside the
    // ball.
    InputFeed::Click({1135, 590});
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Ball enter", "Ball click"));
}

TEST_F(EventSystemTest, NavigationSkipsLockedControlsAndStaysInItsScope) {
    Show(R"(
  Outside: {RectTransform: {Size: 50, At: [600, 0]}, Button: {}}
  Popup:
    NavigationLayer: {}
    Children:
      Start: {RectTransform: {Size: 50}, Image: {}, Button: {}}
      Locked: {RectTransform: {Size: 50, At: [100, 0]}, Button: {Interactable: false}}
      Aside: {RectTransform: {Size: 50, At: [100, 200]}, Button: {Navigation: {Mode: Explicit, Up: Start}}}
      Ahead: {RectTransform: {Size: 50, At: [300, 0]}, Button: {}}
)");
    RecordButton("Start");
    Click("Start");
    Tap(EKey::Return);
    EXPECT_THAT(Heard(), ElementsAre("Start")) << "a selection that does not show cannot be submitted";

    // Right from Start passes over Locked to Ahead, and a second press stays there because Outside
    // is not in the popup's layer. Aside names only a target for up, so down leaves the selection
    // where it is.
    const std::vector<std::pair<EKey, std::string>> moves{{EKey::RightArrow, "Ahead"},
                                                          {EKey::RightArrow, "Ahead"},
                                                          {EKey::UpArrow, "Aside"},
                                                          {EKey::DownArrow, "Aside"},
                                                          {EKey::UpArrow, "Start"}};
    for (const auto& [key, expected] : moves) {
        Tap(key);
        EXPECT_EQ(EventSystem::Selected()->Name, expected);
    }
    Tap(EKey::Return);
    // The same key now submits, since moving by keys has made the selection show.
    EXPECT_THAT(Heard(), ElementsAre("Start"));
}

TEST_F(EventSystemTest, AListScrollsByWheelDragAndBarAndADragIsNoClick) {
    Show(R"(
  List:
    Template: templates/ui/scroll_view
    RectTransform: {Size: [400, 200]}
    Children:
      Viewport/Content:
        Children:
          Row: {RectTransform: {Size: [0, 1100]}, Image: {}, Button: {}}
)");
    RecordButton("Row");
    const ScrollView& view = Get<ScrollView>("List");
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1.0f);

    // The row is 1100 high in a view of 200, which leaves 900 to scroll. Dragging by 180 moves 180
    // / 900 = 0.2 down from the top, which is 1.
    Drag({960, 460}, {960, 640});
    EXPECT_NEAR(view.NormalizedPosition().y, 0.8f, 0.001f);
    EXPECT_THAT(Heard(), ElementsAre());
    InputFeed::Scroll({0, -1});
    Settle();
    // One notch of the wheel moves a further 0.1, or 90 pixels, and the bar shows the same
    // position as the view.
    EXPECT_NEAR(Get<Scrollbar>("Scrollbar").Value(), 0.7f, 0.001f);
    Drag(CenterOf("Handle"), {1150, 0});
    // At the very end the bottom of the row meets the bottom of the view at 440.
    ExpectEdges("Row", {760, 440, 1126, 1540});

    Get<RectTransform>("Row").SetHeight(100);
    Settle();
    // A row shorter than the view sticks to the top. Its width stays as it was, although the bar
    // is now hidden.
    ExpectEdges("Row", {760, 540, 1126, 640});
    EXPECT_FALSE(Find("Scrollbar").IsActiveSelf());
}

TEST_F(EventSystemTest, ASliderTakesClicksAndKeysWithinItsRange) {
    Show("  Volume: {Template: templates/ui/slider, RectTransform: {Size: [444, 52]}, Slider: {Max: 8}}");
    Slider& slider = Get<Slider>("Volume");
    InputFeed::Click({1060, 540});
    Settle();
    // The knob travels 400 pixels, from 760 to 1160, so a click at 1060 gives 300 / 400 x 8 = 6.
    EXPECT_NEAR(slider.Value(), 6.0f, 0.001f);
    EXPECT_NEAR(CenterOf("Knob").x, 1060.0f, 0.1f);
    slider.Select();
    for (int presses = 0; presses < 3; ++presses) {
        Tap(EKey::RightArrow);
    }
    // Exactly the maximum, however far the last press would have gone.
    EXPECT_EQ(slider.Value(), 8.0f);
}

TEST_F(EventSystemTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
    Show("  Field: {Template: templates/ui/text_field, TextField: {CharacterLimit: 4}}");
    const TextField& field = Get<TextField>("Field");
    Click("Field");
    InputFeed::TypeText("é\tàbcd");
    Settle();
    // The tab is dropped and d is one too many. The limit counts characters: these four take six
    // bytes.
    EXPECT_EQ(field.Text(), "éàbc");
    // From behind é, Delete removes à and Backspace removes é. The second Backspace finds nothing
    // before the caret, and Return gives up the focus, so the x typed next goes nowhere.
    for (const EKey key :
         {EKey::Home, EKey::RightArrow, EKey::Delete, EKey::Backspace, EKey::Backspace, EKey::Return}) {
        Tap(key);
    }
    InputFeed::TypeText("x");
    Settle();
    EXPECT_EQ(field.Text(), "bc");
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace Engine
