/*
 * Reads floor templates that are drawn as text and starts the generation of floors from them.
 * RowsOf cleans the drawing into equal rows, TileOf translates each character, and Layout joins
 * the two into a grid. Bad drawings throw, which Validate turns into error messages. GenerateData
 * prepares a MapData and hands over to its GenerateMap.
 */
#include "gameplay/map/map_setting.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_tile_system.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {

namespace {

using enum EMapTileType;

// Case matters: 'f' is a fight and 'F' a hard one. KeeperFight has no symbol because a KeeperLair
// tile turns into it during play.
constexpr std::array<std::pair<char, EMapTileType>, 17> kLegend{{
    {'#', Nothing},
    {'.', Empty},
    {'@', Entrance},
    {'>', Exit},
    {'~', Abyss},
    {'f', Fight},
    {'F', HardFight},
    {'B', Bossfight},
    {'+', Healing},
    {'?', MysteryClawMachine},
    {'P', PerkReward},
    {'$', Gambling},
    {'R', Shredder},
    {'U', UpgradeSmith},
    {'A', Alchemist},
    {'T', FortuneTeller},
    {'K', KeeperLair},
}};

EMapTileType TileOf(char symbol) {
    const auto entry = std::ranges::find(kLegend, symbol, &std::pair<char, EMapTileType>::first);
    if (entry == kLegend.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a tile", symbol));
    }
    return entry->second;
}

std::vector<std::string> RowsOf(const std::string& drawing) {
    std::vector<std::string> rows;
    std::istringstream lines(drawing);
    for (std::string row; std::getline(lines, row);) {
        // Just the space character goes; a tab stays in the row and TileOf rejects it.
        std::erase(row, ' ');
        // Blank lines don't count as rows, so a drawing may start or end with one.
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    if (rows.empty() ||
        std::ranges::any_of(rows, [&](const std::string& row) { return row.size() != rows[0].size(); })) {
        throw std::invalid_argument("the rows do not form a rectangle");
    }
    return rows;
}

}  // namespace

FIELDS(MapTileset) {
    FIELD(Sprites).Required();
    FIELD(FloorSprite).Required();
}

FIELDS(MapSetting) {
    FIELD(MapTiles).Required();
    FIELD(MapType).Required();
    FIELD(FloorSpawnSetting);
}

void MapTileset::Validate(Engine::Validation& check) const {
    check.Require(Sprites.size() == MapTileSystem::kPieceCount, "Sprites", "there must be 47 wall pieces");
}

Grid<EMapTileType> MapSetting::Layout() const {
    const std::vector<std::string> rows = RowsOf(MapTiles);
    Grid<EMapTileType> layout({static_cast<int>(rows.front().size()), static_cast<int>(rows.size())});
    for (const Engine::Vec2Int& position : layout.Positions()) {
        // Rows are drawn from the top but y grows upwards, so the order is flipped: with three
        // rows, y 0 reads row 2.
        layout[position] = TileOf(rows[layout.Size().y - 1 - position.y][position.x]);
    }
    return layout;
}

// Throws for ragged rows as Layout does, but lets unknown characters pass.
Engine::Vec2Int MapSetting::MapSize() const {
    const std::vector<std::string> rows = RowsOf(MapTiles);
    return {rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
}

std::shared_ptr<MapData> MapSetting::GenerateData(Engine::Random& random, int floor,
                                                  const std::vector<std::string>& bossesToIgnore) const {
    auto map = std::make_shared<MapData>();
    // Template and floor number have to be set before GenerateMap, which reads both.
    map->Setting = this;
    map->Floor = floor;
    // Takes the first draw from the generator, so the tiles depend on it coming before
    // GenerateMap.
    const MapTileset* tileset = Utils::ArrayUtils::RandomItem(Platforms::Runtime::Configuration->TileSets, random);
    map->GenerateMap(random, tileset, bossesToIgnore);
    return map;
}

}  // namespace Gameplay
