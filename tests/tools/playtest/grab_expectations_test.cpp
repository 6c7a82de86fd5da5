/*
 * Checks a table of average grab results against the verdict on whether a claw is good enough. The
 * same averages can be judged in two ways, depending on whether the claw is the player's first
 * impression.
 */
#include "playtest/commands/grab_expectations.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

struct Case {
    // Printed when the row fails, to tell which one it was.
    const char* What;
    GrabMeans Means;
    bool IsFirstImpression;
    bool IsContent;
};

// For the first claw, 2.0 and 5.0 combat items still pass while 1.5 and 5.1 fail, and 8.3 items in
// all do no harm. A share of 0.08 without combat items passes and 0.1 fails. Another claw may
// bring fluff in 0.7 of its grabs.
TEST(GrabExpectations, TheFirstClawIsJudgedByCombatItemsAndAnyOtherByAllItems) {
    const std::vector<Case> cases{
        {"fluff makes up the numbers", {.Items = 4.3, .CombatItems = 1.5}, true, false},
        {"many items, of which a fair few fight", {.Items = 8.3, .CombatItems = 2.9}, true, true},
        {"exactly the fewest combat items", {.Items = 2.0, .CombatItems = 2.0}, true, true},
        {"exactly the most combat items", {.Items = 6.0, .CombatItems = 5.0}, true, true},
        {"too many combat items", {.Items = 5.1, .CombatItems = 5.1}, true, false},
        {"one grab in eight brings only fluff",
         {.Items = 4.0, .CombatItems = 3.0, .EmptyShare = 0.0, .NoCombatShare = 0.125},
         true,
         false},
        {"one grab in ten brings no combat item",
         {.Items = 3.0, .CombatItems = 3.0, .NoCombatShare = 0.1},
         true,
         false},
        {"one grab in twelve brings no combat item",
         {.Items = 3.0, .CombatItems = 3.0, .EmptyShare = 0.08, .NoCombatShare = 0.08},
         true,
         true},
        {"another claw that brings mostly fluff",
         {.Items = 1.2, .CombatItems = 0.3, .NoCombatShare = 0.7},
         false,
         true},
        {"another claw that misses too often", {.Items = 0.9, .CombatItems = 0.9, .EmptyShare = 0.1}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeetsExpectations(c.Means, c.IsFirstImpression), c.IsContent) << c.What;
    }
}

}  // namespace
}  // namespace Playtest
