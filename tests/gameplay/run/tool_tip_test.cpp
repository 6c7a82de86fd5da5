/*
 * Drives the shared tooltip through simulated time and pointer positions. The tests cover its
 * delay and fade, the count behind an item's name, and its placement near the screen edges.
 */
#include "gameplay/run/tool_tip.h"

#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "platforms/runtime.h"
#include "playtest/harness/staging.h"
#include "support/scene_test.h"

namespace {

using namespace Gameplay;
using Engine::Vec2;

class TheToolTip : public SceneTest {
protected:
    static ToolTip& Tip() { return *Platforms::Runtime::Instance->MouseToolTip; }
    static float Alpha() { return Tip().Canvas->Alpha; }
};

TEST_F(TheToolTip, ComesUpOnlyAfterAMomentAndGoesAtOnce) {
    Tip().Show("Title", "Text");
    Box.RunSeconds(0.05);
    Tip().Hide();
    Box.RunSeconds(0.3);
    EXPECT_EQ(Alpha(), 0.0f) << "shown and hidden within the delay";

    Tip().Show("Title", "Text");
    // The first show would be 0.12 seconds old at the next check and thus past the delay, but the
    // second is only 0.06 seconds old. The tip stays invisible only if hiding resets the wait.
    Box.RunSeconds(0.06);
    Tip().Hide();
    Tip().Show("Title", "Text");
    Box.RunSeconds(0.06);
    EXPECT_EQ(Alpha(), 0.0f) << "a new show waits anew";
    Box.RunSeconds(0.08);
    EXPECT_GT(Alpha(), 0.0f);
    Tip().Hide();
    Box.RunFrames(1);
    EXPECT_EQ(Alpha(), 0.0f);

    // Escape pauses the game. The delay still applies then, but after 0.12 seconds in total the
    // tip is at full alpha at once.
    Tap(Engine::EKey::Escape);
    Tip().Show("Title", "");
    Box.RunSeconds(0.05);
    EXPECT_EQ(Alpha(), 0.0f);
    Box.RunSeconds(0.07);
    EXPECT_EQ(Alpha(), 1.0f) << "a paused game shows it without a fade";
    EXPECT_EQ(Tip().Title->Color, Engine::kWhite) << "a title alone";
}

TEST_F(TheToolTip, NamesThePerksWholeStack) {
    const std::shared_ptr<PickupItemData> item = Playtest::Named<PickupItemSetting>("tin_sword").GenerateData();
    const std::string name = item->GetName();
    // An explicit count above 1 wins over the item's own perk count, so 3 and 5 give "x5". With a
    // count of 1 the perk count is shown, and a single item gets no suffix.
    for (const auto& [perkCount, count, title] :
         {std::tuple{1, 1, name}, {3, 1, name + " x3"}, {1, 2, name + " x2"}, {3, 5, name + " x5"}}) {
        item->PerkCount = perkCount;
        Tip().Show(*item, count);
        EXPECT_EQ(Tip().Title->Text(), title);
    }
}

TEST_F(TheToolTip, SitsBesideThePointerOnTheSideThatKeepsItOnScreen) {
    const Vec2 screen = Engine::Screen::Size();
    // Offsets are given for a screen 1080 high. At a height of 2160 the scale is 2, and an offset
    // of 13 becomes 26 pixels.
    const float scale = screen.y / 1080.0f;
    constexpr float kFinger = 12.0f;
    // On each axis the pivot is 0 in the lower half of the range and 1 in the upper half, so the
    // tip extends towards the middle of the screen.
    for (const auto& [at, pivot, offset] : {
             std::tuple{Vec2(0.2f, 0.2f), Vec2(0.0f, 0.0f), Vec2(1.0f + kFinger, 1.0f)},
             {Vec2(0.8f, 0.2f), Vec2(1.0f, 0.0f), Vec2(-1.0f - kFinger, 1.0f)},
             {Vec2(0.2f, 0.8f), Vec2(0.0f, 1.0f), Vec2(15.0f + kFinger, -1.0f)},
             {Vec2(0.8f, 0.8f), Vec2(1.0f, 1.0f), Vec2(-1.0f - kFinger, -1.0f)},
         }) {
        const Vec2 pointer = at * screen;
        Engine::InputFeed::MoveMouse(pointer);
        // The pointer's new position needs a frame to arrive before the tip is shown.
        Box.RunFrames(1);
        Tip().Show("Title", "Text");
        Box.RunFrames(1);
        ASSERT_TRUE(Tip().IsShown());
        EXPECT_EQ(Tip().ToolTipRoot->Pivot(), pivot) << at.x << ", " << at.y;
        const Vec2 position = Tip().ToolTipRoot->Owner().Position();
        EXPECT_NEAR(position.x, pointer.x + offset.x * scale, 0.01f);
        EXPECT_NEAR(position.y, pointer.y + offset.y * scale, 0.01f);
    }
}

}  // namespace
