/*
 * Bakes small SVG drawings in a temporary folder and checks the catalogue, the pictures and the
 * report that come out. Draw writes or overwrites a source below "art", and BakeInto bakes all
 * sources into a named output folder. The folder and its cache last for one test, so repeated
 * bakes within a test show what is reused.
 */
#include "bake/baker.h"

#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/atlas/baked_catalog.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Engine::BakedCatalog;
using Engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

class BakerTest : public testing::Test {
protected:
    ~BakerTest() override { fs::remove_all(_root); }

    /// By default 40 x 20, with its left half red.
    void Draw(const std::string& name, std::string_view attributes = R"(width="40" height="20")",
              std::string_view shapes = R"(<rect width="20" height="20" fill="red"/>)") const {
        // A name may hold a folder, as "items/flag" does, so the parent is created first.
        const fs::path file = _root / "art" / (name + ".svg");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="5" viewBox="0 0 40 20" {}>{}</svg>)", attributes,
            shapes);
    }

    // The cache lies beside the outputs and is shared by them.
    Report BakeInto(const std::string& output) const { return BakePictures({_root, _root / output, _root / "cache"}); }

    // The process id keeps test processes that run at the same time out of each other's files.
    fs::path _root = fs::temp_directory_path() / fmt::format("tin-talon-bake-{}", getpid());
};

TEST_F(BakerTest, ADrawingBecomesASpriteWithItsPivotBorderOutlineAndPixels) {
    // The px suffix and the single quotes are deliberate: both spellings have to be understood.
    Draw("items/flag", R"(width="40px" height='20' data-pivot="0.5 0" data-border="1 2 3 4" data-outline="true")");
    ASSERT_THAT(BakeInto("out").Errors, ElementsAre());

    const BakedCatalog catalog = BakedCatalog::Load(_root / "out").value();
    const Engine::Sprite flag(catalog.Sprites.at(0), _root / "out");
    const float unit = Engine::kPixelsPerUnit;
    EXPECT_EQ(catalog.Sprites[0].Name, "items/flag");
    EXPECT_EQ(flag.PixelSize(), Vec2(40, 20));
    EXPECT_EQ(flag.Border().Right, 3.0f);
    // The pivot is the middle of the bottom edge, so the 40 wide drawing spans -20 to 20 and its
    // red left half -20 to 0, with y going up from 0 to 20.
    EXPECT_THAT(flag.Outlines(), ElementsAre(testing::UnorderedElementsAre(Vec2(-20, 0) / unit, Vec2(0, 0),
                                                                           Vec2(0, 20) / unit, Vec2(-20, 20) / unit)));
    const Engine::Bitmap pixels = flag.Pixels();
    // The picture has two pixels to each unit of the drawing, so the red half ends with column 39,
    // and column 40 is clear.
    ASSERT_EQ(pixels.Width(), 80);
    EXPECT_EQ(pixels.At(39, 39)[3], 255);
    EXPECT_EQ(pixels.At(40, 39)[3], 0);
}

TEST_F(BakerTest, OnlyWhatChangedIsRenderedAgain) {
    Draw("a");
    Draw("b", R"(width="80" height="40")");
    EXPECT_EQ(BakeInto("out").Rendered, 2);
    EXPECT_TRUE(BakeInto("out").WasUpToDate);
    // A new output folder gets its pictures from the shared cache without rendering.
    EXPECT_EQ(BakeInto("other").Rendered, 0);

    Draw("b", R"(width="20" height="10")");
    EXPECT_EQ(BakeInto("out").Rendered, 1);
    // The picture of the former b must be gone: two drawings leave two files, not three.
    EXPECT_EQ(std::distance(fs::directory_iterator(_root / "out/pictures"), {}), 2);

    // Unchanged sources are not enough to be up to date; the pictures must exist as well.
    fs::remove_all(_root / "out/pictures");
    EXPECT_FALSE(BakeInto("out").WasUpToDate);
    fs::remove(_root / "art/a.svg");
    BakeInto("out");
    EXPECT_EQ(BakedCatalog::Load(_root / "out").value().Sprites.size(), 1U);
}

TEST_F(BakerTest, EachBadDrawingIsNamedEveryTimeAndSpoilsNoOther) {
    Draw("good");
    Draw("a", R"(width="100%" height="20")");
    // The first and third borders add up to 60, more than the width of 40.
    Draw("b", R"(width="40" height="20" data-border="30 0 30 0")");
    // Without a shape there is nothing to draw an outline around.
    Draw("c", R"(width="40" height="20" data-outline="true")", "");
    // The unclosed group is malformed XML, which the converter itself rejects.
    Draw("d", R"(width="40" height="20")", "<g>");

    // The second round shows that a failure is reported again, not remembered as done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(BakeInto("out").Errors,
                    ElementsAre(HasSubstr("a.svg: width"), HasSubstr("b.svg: data-border"),
                                HasSubstr("c.svg: data-outline"), HasSubstr("d.svg: rsvg-convert")));
    }
    EXPECT_EQ(BakedCatalog::Load(_root / "out").value().Sprites.size(), 1U);
}

}  // namespace
}  // namespace Bake
