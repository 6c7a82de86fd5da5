/*
 * Drives the map screen with keys, clicks and long presses and checks where the player ends up.
 * Each test starts on the same small floor, shown and ready for input, and then compares the
 * position stored in the floor data. Input is given in screen points, which are worked out from
 * tile positions.
 */
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/view/map_fighter.h"
#include "gameplay/run/tool_tip.h"
#include "platforms/runtime.h"
#include "support/scene_test.h"

namespace {

using namespace Gameplay;
using Engine::EKey;
using Engine::InputFeed;
using Engine::Vec2Int;

class MapWalk : public SceneTest {
protected:
    MapWalk() {
        // The bottom row is y = 0, which puts the entrance at (1, 1), the smith at (3, 1) and the
        // exit at (5, 1). The upper corridor is the way round the smith.
        _template.MapTiles = "#######\n#....~#\n#@.U.>#\n#######";
        _template.MapType = EMapType::Fight;
        TheRun().EnterFloor(_template.GenerateData(Engine::Random::Shared(), 3));
        // The exit needs its floor before the map is set up and walked.
        TheFloor().GenerateExitNodes();
        TheGame().Map->Init();
        Box.RunFrames(2);
    }

    static Engine::Vec2 ScreenPointOf(Vec2Int tile) {
        const Map& map = *TheGame().Map;
        return TheGame().Camera->WorldToScreen(map.NodeContainer->TransformPoint(map.MapToWorldPosition(tile)));
    }

private:
    MapSetting _template;
};

TEST_F(MapWalk, KeysStepOverCorridorsButNotIntoWallsOrBackOntoTheEntrance) {
    // Down meets a wall and left would return to the entrance, so neither changes the position.
    for (const auto& [key, x, y] :
         {std::tuple{EKey::DownArrow, 1, 1}, {EKey::RightArrow, 2, 1}, {EKey::LeftArrow, 2, 1}, {EKey::W, 2, 2}}) {
        Tap(key);
        EXPECT_EQ(TheFloor().CurrentMapPosition, Vec2Int(x, y));
    }
    Tap(EKey::Escape);
    Tap(EKey::RightArrow);
    Tap(EKey::Escape);
    EXPECT_EQ(TheFloor().CurrentMapPosition, Vec2Int(2, 2)) << "a paused map takes no orders";
}

TEST_F(MapWalk, AClickWalksRoundARoomAndThroughTheExitToANewFloorWithOneFigure) {
    // Keeps the old floor alive after the run has moved on, so its tiles can still be read.
    const std::shared_ptr<MapData> first = TheRun().MapData;
    InputFeed::Click(ScreenPointOf({5, 1}));
    Box.Await("the next floor", [] { return TheFloor().Floor == 4 && TheGame().Map->IsChoosing(); });
    // Leaves time for the change of floors to finish before the figures are counted.
    Box.RunSeconds(1.0);
    EXPECT_EQ(TheRun().MapData, (first->Map[{5, 1}].NextMapData));
    EXPECT_FALSE((first->Map[{3, 1}].Completed));
    EXPECT_EQ(TheFloor().CurrentMapTile()->Type, EMapTileType::Entrance);
    EXPECT_EQ(Engine::FindAll<MapFighter>(true).size(), 1U);
}

TEST_F(MapWalk, ALongPressExplainsARoomWithoutWalkingThere) {
    const ToolTip& tooltip = *Platforms::Runtime::Instance->MouseToolTip;
    InputFeed::MoveMouse(ScreenPointOf({3, 1}));
    InputFeed::SetMouseButton(Engine::EMouseButton::Left, true);
    // Long enough to count as a long press. The release that follows must not be taken for a
    // click, so the player stays at the entrance.
    Box.RunSeconds(0.7);
    EXPECT_TRUE(tooltip.IsShown());
    EXPECT_EQ(tooltip.Title->Text(), "Smith");
    InputFeed::SetMouseButton(Engine::EMouseButton::Left, false);
    Box.RunSeconds(1.0);
    EXPECT_FALSE(tooltip.IsShown());
    EXPECT_EQ(TheFloor().CurrentMapPosition, Vec2Int(1, 1));
}

}  // namespace
