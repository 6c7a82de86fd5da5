/*
 * Draws pictures from rows of characters and checks the polygons traced around their solid parts.
 * The size handed to the tracer is half the pixel size, so a character of ten pixels measures five
 * units in the results.
 */
#include "bake/outline_tracer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Bake {
namespace {

using testing::UnorderedElementsAre;

/// Each character is ten pixels square; '#' is solid.
std::vector<Polygon> Trace(const std::vector<std::string>& rows) {
    Engine::Bitmap picture(static_cast<int>(rows[0].size()) * 10, static_cast<int>(rows.size()) * 10);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Alpha 100 is see-through but not zero, so the tracer has to apply a threshold.
            picture.At(x, y)[3] = rows[y / 10][x / 10] == '#' ? 255 : 100;
        }
    }
    return TraceOutlines(picture, glm::vec2(picture.Width(), picture.Height()) / 2.0f);
}

TEST(OutlineTracer, KeepsAHooksCornersCounterClockwiseWithYUp) {
    const std::vector<Polygon> outlines = Trace({"##....", "##....", "######", "######"});

    ASSERT_EQ(outlines.size(), 1U);
    EXPECT_THAT(outlines[0], UnorderedElementsAre(glm::vec2(0, 0), glm::vec2(30, 0), glm::vec2(30, 10),
                                                  glm::vec2(10, 10), glm::vec2(10, 20), glm::vec2(0, 20)));
    // The upright is 10 by 10 and the foot 30 by 10, together 400; the positive sign means
    // counter-clockwise.
    EXPECT_FLOAT_EQ(SignedArea(outlines[0]), 400.0f);
}

TEST(OutlineTracer, FillsHolesDropsSpecksAndKeepsIslandsLargestFirst) {
    const std::vector<Polygon> outlines = Trace({
        "##.######.#",
        "##.#....#..",
        "...#.##.#..",
        "...#.##.#..",
        "...#....#..",
        "...######..",
    });

    // The ring counts as a full 30 by 30 square, swallowing its hole and the island inside. The 10
    // by 10 block stays, and the single character of 5 by 5 is dropped.
    ASSERT_EQ(outlines.size(), 2U);
    EXPECT_FLOAT_EQ(SignedArea(outlines[0]), 900.0f);
    EXPECT_FLOAT_EQ(SignedArea(outlines[1]), 100.0f);
    EXPECT_TRUE(Trace({".."}).empty());
}

}  // namespace
}  // namespace Bake
