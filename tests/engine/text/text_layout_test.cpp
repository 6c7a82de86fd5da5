/*
 * Parses marked-up strings, lays them out in a box and checks the places, sizes and hits that come
 * back. Widths for the boxes are measured with the same style that is later arranged, so the
 * expectations do not depend on the font's glyph widths. Heights do depend on the font: a line is
 * 1.2 times its size, 36 at size 30. Offsets into a text count bytes of UTF-8, not characters.
 */
#include "engine/text/text_layout.h"

#include "engine/assets/content_library.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr TextStyle kTopLeft{.Size = 30.0f, .Align = ETextAlign::Left, .VerticalAlign = EVerticalAlign::Top};

class TextLayoutTest : public EngineTest {
protected:
    static float WidthOf(std::string_view text) { return TextLayout(text, kTopLeft).Measure().x; }

    // The box hangs below the origin: its top left corner is (0, 0) and y falls going down. With
    // 36 per line, the first line has its middle at -18 and the second at -54.
    static TextLayout Arranged(std::string_view text, Vec2 size, const TextStyle& style = kTopLeft) {
        TextLayout layout(text, style);
        layout.Arrange({{0.0f, -size.y}, {size.x, 0.0f}});
        return layout;
    }
};

TEST_F(TextLayoutTest, WhatIsNoTagStaysAsText) {
    // In the last case the stray 0xff, the 0xc3 that no continuation byte follows and the cut-off
    // pair at the end each become one replacement character, while the bracket after 0xc3
    // survives.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<b>é</b><br>c", U"aé\nc"},
        {"1 < 2 <i>> 0", U"1 < 2 > 0"},
        {"<wave>a</b>", U"<wave>a</b>"},
        {"<color=nope><size=-3><size=x><size=>", U"<color=nope><size=-3><size=x><size=>"},
        {"a\xff\xc3(\xe2\x88", U"a��(�"},
    };
    for (const auto& [source, shown] : cases) {
        EXPECT_TRUE(RichText::Parse(source, {}).Characters == shown) << source;
    }
    EXPECT_TRUE(RichText::Parse("<b>x", {.RichText = false}).Characters == U"<b>x");
}

TEST_F(TextLayoutTest, TagsNestAndMayCloseOutOfOrder) {
    // Closing the color leaves the size open, so d has no tint but still a scale of 60 / 30 = 2.
    // The inner color gives way to the red one when it closes.
    const auto formats = RichText::Parse("<color=#ff0000><size=60>a<color=White>b</color>c</color>d", kTopLeft).Formats;

    ASSERT_EQ(formats.size(), 4U);
    EXPECT_EQ(formats[1].Tint, kWhite);
    EXPECT_EQ(formats[2].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(formats[3].Tint, std::nullopt);
    EXPECT_EQ(formats[3].Scale, 2.0f);
}

TEST_F(TextLayoutTest, BreaksBetweenWordsButNotBeforeFrenchPunctuation) {
    // SecondLineStart is the byte where the second line must begin. The colon keeps its space and
    // its word, so "mot :" moves down whole from byte 3, and "-15" is not split after its sign,
    // unlike "wind-up" after its hyphen.
    const struct {
        std::string_view Text;
        std::string_view Room;
        std::size_t SecondLineStart;
    } cases[] = {
        {"one two three", "one two", 8}, {"a wind-up toy", "a wind-u", 7},
        {"un mot : oui", "un mot", 3},   {"gain -15", "gain -1", 5},
        {"a\nb", "plenty", 2},
    };
    for (const auto& [text, room, start] : cases) {
        const TextLayout layout = Arranged(text, {WidthOf(room), 500});
        EXPECT_FLOAT_EQ(layout.CaretAt(start).Min.x, 0.0f) << text;
        // The top of the second line is one line height down, and the space at the break must not
        // count as overflow.
        EXPECT_FLOAT_EQ(layout.CaretAt(start).Max.y, -36.0f) << text;
        EXPECT_FALSE(layout.Overflows()) << text;
    }
}

TEST_F(TextLayoutTest, FitsTheRoomItMeasuredAndReportsWhenItDoesNot) {
    const std::string_view text = "Heal <size=200%>4</size> <sprite name=\"app/icon\">\nthen rest";
    const Vec2 size = TextLayout(text, kTopLeft).Measure();

    // The tallest piece sets the height of a line: 60 x 1.2 = 72 for the one with the doubled
    // digit, then 36.
    EXPECT_FLOAT_EQ(size.y, 72.0f + 36.0f);
    EXPECT_FALSE(Arranged(text, size).Overflows());
    EXPECT_TRUE(Arranged(text, size - Vec2(0, 15)).Overflows());
    EXPECT_TRUE(Arranged("Unbreakable", {60, 500}).Overflows());
    EXPECT_TRUE(Arranged("two words", {90, 500}, {.Wrap = false}).Overflows());
    EXPECT_FALSE(Arranged("", {0, 0}).Overflows());
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMustAndNoFurtherThanItMay) {
    const TextStyle style{.Size = 30.0f, .MinSize = 12.0f};
    const float width = WidthOf("Unbreakable");

    EXPECT_EQ(Arranged("Unbreakable", {width, 500}, style).FontSize(), 30.0f);
    // Half the width needs half of 30. A quarter would need 7.5, so the size stops at the minimum
    // of 12 below.
    EXPECT_NEAR(Arranged("Unbreakable", {width / 2, 500}, style).FontSize(), 15.0f, 0.2f);
    EXPECT_EQ(Arranged("Unbreakable", {width / 2, 500}, style).LineCount(), 1);
    EXPECT_EQ(Arranged("Unbreakable", {width / 4, 500}, style).FontSize(), 12.0f);
}

TEST_F(TextLayoutTest, ALinkIsHitOnEachOfItsLinesAndNowhereElse) {
    const TextLayout layout = Arranged("Apply <link=\"se:Deep:Rust\">Deep <b>Rust</b></link> now", {180, 500});

    ASSERT_EQ(layout.Links().size(), 1U);
    EXPECT_EQ(layout.Links()[0].Id, "se:Deep:Rust");
    EXPECT_EQ(layout.Links()[0].Text, "Deep Rust");
    // At a width of 180 the link starts after "Apply" on the first line and goes on at the left
    // edge of the second, so x = 5 hits it at -54 but not at -18.
    EXPECT_EQ(layout.LinkAt({WidthOf("Apply De"), -18}), 0);
    EXPECT_EQ(layout.LinkAt({5, -54}), 0);
    EXPECT_EQ(layout.LinkAt({5, -18}), -1);
    EXPECT_EQ(layout.LinkAt({5, -90}), -1);
}

TEST_F(TextLayoutTest, TheCaretStandsBetweenWholeCharacters) {
    const TextLayout layout = Arranged("aéb\n", {500, 500});

    // The letter é takes bytes 1 and 2, so b starts at 3. Right of the first line the answer is 4,
    // before the line break, and below the text it is 5, the end.
    EXPECT_EQ(layout.ByteAt(layout.CaretAt(3).Center() + Vec2(2, 5)), 3U);
    EXPECT_EQ(layout.ByteAt({400, -18}), 4U);
    EXPECT_EQ(layout.ByteAt({400, -400}), 5U);
    EXPECT_FLOAT_EQ(Arranged("", {100, 100}, {}).CaretAt(0).Center().x, 50.0f);

    // Each Hebrew letter takes two bytes, so 4 is the place before the third letter, which lies
    // further left than the start.
    const TextLayout rightToLeft = Arranged("אבג", {500, 500});
    EXPECT_GT(rightToLeft.CaretAt(0).Min.x, rightToLeft.CaretAt(4).Min.x);
}

TEST_F(TextLayoutTest, MissingLettersComeFromTheFallbackAndMissingPicturesAreErrors) {
    const Font& heading = *Content().Find<Font>("Heading");
    // Comparing addresses shows that the font's own face is used when it has the letter.
    EXPECT_EQ(&heading.FaceFor(U'é'), &heading.Face());
    EXPECT_TRUE(heading.FaceFor(U'∞').Has(U'∞'));
    EXPECT_TRUE(heading.FaceFor(U'★').Has(U'★'));

    EXPECT_EQ(WidthOf("<sprite name=nothing>"), 0.0f);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Engine
