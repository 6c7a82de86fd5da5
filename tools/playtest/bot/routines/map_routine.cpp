/*
 * Walks the bot from room to room across a floor. Tiles that can be entered and reached are scored
 * by type and current health, one path is chosen, and it is walked a tile at a time, with the map
 * position confirming each step before the next.
 */
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/pathfinding.h"
#include "gameplay/run/game.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/judgement.h"

namespace Playtest {
namespace {

using Gameplay::EMapTileType;
using Path = std::vector<Engine::Vec2Int>;

/// An exit scores 1, so the bot leaves a floor once nothing on it appeals more.
float Appeal(EMapTileType type) {
    // At a health share of 0.5 a fight scores 0.8, below the exit, and healing 5.0; at 0.9 a fight
    // scores 2.0 and healing 1.2.
    const float health = HealthShare();
    switch (type) {
        case EMapTileType::Exit:
            return 1.0f;
        case EMapTileType::Fight:
            return health > 0.6f ? 2.0f : 0.8f;
        case EMapTileType::HardFight:
            return health > 0.85f ? 1.5f : 0.6f;
        case EMapTileType::Bossfight:
        case EMapTileType::KeeperFight:
            return 0.4f;
        case EMapTileType::Healing:
            return health < 0.6f ? 5.0f : 1.2f;
        default:
            return 3.0f;
    }
}

bool IsOnMap() {
    const Gameplay::Game* game = RunningGame();
    return game && game->Map->IsChoosing() && !game->IsPopupShown(true);
}

Path ChoosePath(Bot& bot, const Gameplay::MapData& floor) {
    std::vector<Path> paths;
    std::vector<float> scores;
    for (const Gameplay::MapTileData& tile : floor.Map) {
        Path path;
        if (tile.CanBeEntered() &&
            Gameplay::Pathfinding(floor.Map).FindPath(floor.CurrentMapPosition, tile.Position, path)) {
            paths.push_back(path);
            // The noise separates tiles of equal appeal. Unequal appeals lie at least 0.2 apart,
            // so 0.1 cannot reorder them.
            scores.push_back(Appeal(tile.Type) + bot.Chance().Range(0.0f, 0.1f));
        }
    }
    if (paths.empty()) {
        throw StuckError("no room or exit can be reached");
    }
    return paths[bot.Choose(scores)];
}

void WalkToNextRoom(Bot& bot) {
    bot.Think(2.0);
    if (!IsOnMap()) {
        return;
    }
    // Sharing ownership keeps this floor's data valid for the whole walk, even if the run moves to
    // another floor.
    const std::shared_ptr<const Gameplay::MapData> floor = RunningGame()->Data->MapData;
    const Path path = ChoosePath(bot, *floor);
    // Starts at 1 because each step is the difference from the tile before: (2,3) to (3,3) gives
    // (1,0).
    for (std::size_t i = 1; i < path.size() && IsOnMap(); ++i) {
        bot.Hand().Step(path[i] - path[i - 1]);
        if (!bot.Game().RunUntil([&] { return floor->CurrentMapPosition == path[i]; }, 1.0)) {
            return;
        }
    }
}

const BotRoutine kMap("map", EBotLayer::Room, IsOnMap, WalkToNextRoom);

}  // namespace
}  // namespace Playtest
