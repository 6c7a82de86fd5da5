/*
 * Photographs the map with three layouts and tilesets, then the tooltip of one tile on the last of
 * them. Each floor is generated and entered in the same run, replacing the one before.
 */
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/run/game.h"
#include "playtest/harness/staging.h"
#include "playtest/tour/tour.h"
#include "ui/hud/map_ui.h"

namespace Playtest {
namespace {

using Gameplay::Game;

// Layout and tileset are chosen apart from each other, and the picture is named after the tileset.
// The tileset must be swapped in before the map is initialised, which comes last before showing
// it.
void ShowFloor(Tour& tour, std::string_view layout, std::string_view tileset, int number) {
    Gameplay::GameData& run = *Game::Instance->Data;
    run.EnterFloor(Named<Gameplay::MapSetting>(layout).GenerateData(Engine::Random::Shared(), number));
    run.MapData->TileSet = &Named<Gameplay::MapTileset>(tileset);
    run.MapData->GenerateExitNodes();
    Game::Instance->Map->Init();
    Game::Instance->MapUI->Show();
    tour.RunFrames(2);
    tour.Shoot("map_" + std::string(tileset));
}

// Goes from tile to screen through the node container, so its present position counts. The button
// stays down while the caller shoots.
void HoldTile(Tour& tour, Engine::Vec2Int tile) {
    const Gameplay::Map& map = *Game::Instance->Map;
    const Engine::Vec2 point = map.NodeContainer->TransformPoint(map.MapToWorldPosition(tile));
    Engine::InputFeed::MoveMouse(Game::Instance->Camera->WorldToScreen(point));
    Engine::InputFeed::SetMouseButton(Engine::EMouseButton::Left, true);
    tour.RunSeconds(1.0);
}

void VisitMaps(Tour& tour) {
    StartRun(tour);
    ShowFloor(tour, "gangplank", "boardwalk", 1);
    ShowFloor(tour, "drawbridge", "boiler", 5);
    ShowFloor(tour, "keepers_landing", "funfair", 12);
    HoldTile(tour, {6, 7});
    tour.Shoot("map_tooltip");
}

const TourChapter kMaps("map", VisitMaps);

}  // namespace
}  // namespace Playtest
