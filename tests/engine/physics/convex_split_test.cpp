/*
 * Splits outlines into convex pieces and checks that each piece is valid and that together they
 * cover the expected area. Hand-made outlines cover the special cases, and random stars cover the
 * general one.
 */
#include "engine/physics/convex_split.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace Engine {
namespace {

float AreaOfValidPieces(const Polygon& outline) {
    float area = 0.0f;
    for (const Polygon& piece : SplitIntoConvexPieces(outline)) {
        EXPECT_LE(piece.size(), kMaxPieceCorners);
        // A hull that keeps every corner shows that the piece is already convex, with no repeated
        // or straight corners.
        EXPECT_EQ(SolidHull(piece).size(), piece.size());
        // The area is signed, so a clockwise piece would lower the sum and fail the test.
        area += SignedArea(piece);
    }
    return area;
}

TEST(ConvexSplit, PiecesCoverWhatTheOutlineEncloses) {
    const struct {
        const char* Name;
        Polygon Outline;
        float Area;
    } cases[] = {
        {"hook", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 6.0f},
        {"clockwise corner", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3.0f},
        {"repeated and straight corners", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 2.0f},
        {"bow tie, as its hull", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 4.0f},
        {"sliver", {{0, 0}, {1, 0}, {0.5f, 0.001f}}, 0.0f},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, 0.0f},
        {"nothing", {}, 0.0f},
    };
    for (const auto& test : cases) {
        // The sliver's area is 0.0005, above this tolerance, so the case passes only if the sliver
        // is dropped.
        EXPECT_NEAR(AreaOfValidPieces(test.Outline), test.Area, 1e-4f) << test.Name;
    }
}

TEST(ConvexSplit, JaggedOutlinesLoseNoMoreThanSlivers) {
    Random random(7);
    for (int shape = 0; shape < 200; ++shape) {
        Polygon star;
        // The 24 corners go round once in order of angle, so however jagged the star is, its
        // outline doesn't cross itself and its own area is the right answer.
        for (int degrees = 0; degrees < 360; degrees += 15) {
            star.push_back(Rotated({random.Range(0.1f, 0.5f), 0.0f}, static_cast<float>(degrees)));
        }
        EXPECT_NEAR(AreaOfValidPieces(star), SignedArea(star), 0.01f) << shape;
    }
}

}  // namespace
}  // namespace Engine
