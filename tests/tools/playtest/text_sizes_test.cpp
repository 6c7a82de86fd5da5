/*
 * Checks how high the drawn text is on screen and which texts are reported as too small. One
 * screen full of special cases serves two of the tests: AllDrawnTexts must measure what shows and
 * leave out the rest, and FindSmallTexts must name those below the limit. The third test varies
 * the screen size instead.
 */
#include "playtest/tour/text_sizes.h"

#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "support/interface_test.h"

namespace Playtest {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

class TextSizesTest : public InterfaceTest {
protected:
    /// At 720 lines, so that every size below is the canvas's own size and also its size at 1080 lines.
    void ShowScreen() {
        Engine::Screen::SetSize(1280, 720);
        // Shrunk cannot fit its word into 30 and falls to its MinSize of 12. Tagged counts by its
        // smaller part, 50% of 40, and Scaled as 0.5 * 30 = 15. Plain is a picture without
        // letters. Hidden, Faded and Blank show nothing, and Outside is cut off by the window's
        // clip.
        Show(R"(
  Legible: {RectTransform: {Size: [300, 60]}, Label: {Text: Floor, Size: 22}}
  Shrunk: {RectTransform: {Size: [30, 40]}, Label: {Text: unquestionably, Size: 40, MinSize: 12, Wrap: false}}
  Tagged: {RectTransform: {Size: [400, 60]}, Label: {Text: "big <size=50%>small</size>", Size: 40}}
  Scaled: {Scale: 0.5, RectTransform: {Size: [300, 60]}, Label: {Text: half, Size: 30}}
  Key: {RectTransform: {Size: 40}, Image: {Sprite: glyphs/keys/tab, PreserveAspect: true}}
  Plain: {RectTransform: {Size: 40}, Image: {Sprite: ui/icons/star}}
  Hidden: {Active: false, Label: {Text: hidden, Size: 10}}
  Faded: {CanvasGroup: {Alpha: 0}, Children: {Text: {Label: {Text: faded, Size: 10}}}}
  Blank: {Label: {Text: "  ", Size: 10}}
  Window:
    RectTransform: {Size: 100}
    Clip: {}
    Children:
      Outside: {RectTransform: {At: [400, 0], Size: 50}, Label: {Text: away, Size: 10}}
      Inside: {RectTransform: {At: [60, 0], Size: 50}, Label: {Text: edge, Size: 23}}
)");
    }
};

// Names the object that holds the text, since a key picture has no label to go by.
std::vector<std::pair<std::string, float>> NamesAndPixels(const std::vector<DrawnText>& texts) {
    std::vector<std::pair<std::string, float>> found;
    for (const DrawnText& text : texts) {
        found.emplace_back(text.Graphic->Owner().Name, text.Pixels);
    }
    return found;
}

TEST_F(TextSizesTest, MeasuresTheSmallestLetterAsDrawnAndSkipsWhatDoesNotShow) {
    ShowScreen();
    // Tab's picture is 56 by 48, fitted into 40 by 40: 34.3 high, lettered at 26/48 of that.
    EXPECT_THAT(NamesAndPixels(AllDrawnTexts()),
                UnorderedElementsAre(Pair("Legible", FloatNear(22.0f, 0.01f)), Pair("Shrunk", FloatNear(12.0f, 0.01f)),
                                     Pair("Tagged", FloatNear(20.0f, 0.01f)), Pair("Scaled", FloatNear(15.0f, 0.01f)),
                                     Pair("Key", FloatNear(18.57f, 0.01f)), Pair("Inside", FloatNear(23.0f, 0.01f))));
    // Shrunk, at 12, is below Scaled at 15 and the key at 18.57.
    const std::optional<DrawnText> smallest = SmallestDrawnText();
    ASSERT_TRUE(smallest);
    EXPECT_EQ(smallest->Text, "unquestionably");
}

TEST_F(TextSizesTest, CountsATextAtTheSameSizeOnEveryScreen) {
    Show("  Legible: {RectTransform: {Size: [300, 60]}, Label: {Text: Floor, Size: 22}}");
    // The first three are 16:9 and must all give 22, though their real pixels differ: sizes are
    // counted in proportion to the screen's height. On the 4:3 screen the text takes up less of
    // that height, and 22 * 0.75 gives 16.5.
    for (const auto& [width, height] : {std::pair(1280, 720), {1920, 1080}, {2560, 1440}, {2048, 1536}}) {
        Engine::Screen::SetSize(width, height);
        RunFrames(2);
        // On 4:3 the whole reference width fits, so the reference height takes only 1536 * 0.75 lines.
        const float expected = width * 3 == height * 4 ? 16.5f : 22.0f;
        EXPECT_THAT(NamesAndPixels(AllDrawnTexts()), ElementsAre(Pair("Legible", FloatNear(expected, 0.01f))))
            << width << "x" << height;
    }
}

TEST_F(TextSizesTest, FailsEachTextBelowTheLimitAndNoneAtIt) {
    ShowScreen();
    // Legible at 22 and Inside at 23 are missing from the faults, while Tagged is caught at 20.
    const std::vector<std::string> faults = FindSmallTexts();
    EXPECT_THAT(faults, UnorderedElementsAre(HasSubstr("\"unquestionably\" is drawn 12.0 px high"),
                                             HasSubstr("\"big <size=50%>small</size>\" is drawn 20.0 px high"),
                                             HasSubstr("\"half\" is drawn 15.0 px high"),
                                             HasSubstr("\"glyphs/keys/tab\" is drawn 18.6 px high")));
    // Two letters need far less shrinking than the long word did.
    Get<Engine::Label>("Shrunk").SetText("ok");
    // Without the tag the whole text is drawn at 40.
    Get<Engine::Label>("Tagged").SetText("big");
    // 30 * 22/30 brings the label to 22, the same size at which Legible passes.
    Find("Scaled").SetLocalScale(Engine::Vec2(22.0f / 30.0f));
    // The key's letters are part of its picture, so it is taken off the screen instead.
    Find("Key").SetActive(false);
    RunFrames();
    EXPECT_THAT(FindSmallTexts(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Playtest
