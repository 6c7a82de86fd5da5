/*
 * Brings the game to a chosen point of a run by changing its data and letting the game's own code
 * carry on from there. `StartRun` slips its save settings in while the main scene loads, then
 * waits until the map offers a choice. `EnterRoom` needs that state: it rewrites a tile beside the
 * player and moves the player onto it. `Give` acts at once and needs only a running game.
 */
#include "playtest/harness/staging.h"

#include <algorithm>

#include "engine/core/enums.h"
#include "engine/scene/scenes.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"

namespace Playtest {
namespace {

using Gameplay::Game;

// Tries the neighbours at x + 1, y + 1, y - 1 and x - 1 in that order and takes the first that
// fits. Bounds are checked before the map is indexed. Entrance and exit are passed over because
// the caller overwrites the tile it gets, which is the floor's own and not a copy.
Gameplay::MapTileData& FreeTileBesidePlayer(Gameplay::MapData& floor) {
    for (const Engine::Vec2Int& step : {Engine::Vec2Int(1, 0), {0, 1}, {0, -1}, {-1, 0}}) {
        const Engine::Vec2Int position = floor.CurrentMapPosition + step;
        const bool isOnMap = floor.IsInBounds(position);
        if (isOnMap && floor.Map[position].CanBeWalked() &&
            floor.Map[position].Type != Gameplay::EMapTileType::Entrance &&
            floor.Map[position].Type != Gameplay::EMapTileType::Exit) {
            return floor.Map[position];
        }
    }
    throw StuckError("there is no free tile beside the player");
}

}  // namespace

Game& StartRun(Sandbox& sandbox, std::string_view fighter, int debt) {
    const auto* configuration = Engine::Content().All<Gameplay::GameConfiguration>().at(0);
    const auto settings = std::make_shared<Platforms::SaveSettings>();
    settings->SaveSlot = 1;
    // Comes before the deck and the skin, which are both read from the chosen fighter.
    settings->Fighter = fighter.empty() ? configuration->EditorStartFighter : &Named<Gameplay::FighterSetting>(fighter);
    settings->Deck = settings->Fighter->StartConfiguration;
    settings->Skin = settings->Fighter->DefaultSkin;
    settings->DifficultyLevel = debt;

    // Between the scene's creation, which starts the platform layer, and the frame in which the run begins.
    Engine::Scenes::OnSceneLoaded().Subscribe(&sandbox, [settings](const std::string&) {
        Platforms::Runtime::ActiveSaveSettings = settings;
        Platforms::Runtime::DeleteCurrentSave();
    });
    sandbox.OpenScene("MainScene");
    // Has to go once the scene is open, or each later scene load would delete the current save and
    // put these settings back.
    Engine::Scenes::OnSceneLoaded().Unsubscribe(&sandbox);
    // The instance is tested first, since it may still be null while the run is starting.
    sandbox.Await("the map", [] { return Game::Instance && Game::Instance->Map->IsChoosing(); });
    return *Game::Instance;
}

void EnterRoom(Sandbox& sandbox, const Gameplay::RoomSetting& room, const std::vector<std::string>& enemies) {
    constexpr double kCoverSeconds = 1.0;
    const Game& game = *Game::Instance;
    // Lets this be called again after an earlier room: it waits until the map is ready for the
    // next choice.
    sandbox.Await("the map", [&game] { return game.Map->IsChoosing(); });
    Gameplay::MapTileData& tile = FreeTileBesidePlayer(*game.Data->MapData);
    tile.Init(room.RoomType, tile.Position, &room);
    // Cleared after `Init`, so the room counts as not yet played and holds no enemies but those
    // added below.
    tile.Completed = false;
    tile.Enemies.clear();
    for (const std::string& name : enemies) {
        tile.Enemies.push_back(&Named<Gameplay::EnemySetting>(name));
    }
    // An empty list means that the room draws its own enemies by chance; {"crab"} means exactly
    // one crab.
    if (enemies.empty()) {
        tile.GenerateEnemiesSimple(Engine::Random::Shared());
    }
    game.Map->MovePlayerToTile(tile.Position);
    // The map's root going inactive is the sign that the room has taken over. Another 60 frames
    // then pass before the caller may act.
    sandbox.Await("the room", [&game] { return !game.Map->MapRoot->IsActiveInHierarchy(); });
    sandbox.RunSeconds(kCoverSeconds);
}

void EnterRoom(Sandbox& sandbox, Gameplay::EMapTileType type, const std::vector<std::string>& enemies) {
    const auto rooms = Engine::Content().All<Gameplay::RoomSetting>();
    // If several rooms share the type, the first in the library's order is taken, so the choice
    // does not depend on the seed.
    const auto room = std::ranges::find(rooms, type, &Gameplay::RoomSetting::RoomType);
    if (room == rooms.end()) {
        throw std::invalid_argument("there is no room of type " + std::string(Engine::EnumName(type)));
    }
    EnterRoom(sandbox, **room, enemies);
}

void Give(const std::vector<std::string>& items, bool upgraded) {
    for (const std::string& name : items) {
        const auto& setting = Named<Gameplay::PickupItemSetting>(name);
        // Perks and items enter the run through different calls. Names are not merged: "die"
        // listed twice adds two dice.
        if (setting.IsPerk()) {
            Game::Instance->AddNewPerk(setting.GenerateData(upgraded));
        } else {
            Game::Instance->AddNewItem(setting.GenerateData(upgraded));
        }
    }
}

}  // namespace Playtest
