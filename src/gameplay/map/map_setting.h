#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "gameplay/map/floor_spawn_setting.h"
#include "gameplay/map/grid.h"
#include "gameplay/map/map_types.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class MapData;

/// The pictures of a floor.
class MapTileset final : public PersistentAsset {
    REFLECT(MapTileset, PersistentAsset);

public:
    std::vector<const Engine::Sprite*> Sprites;  ///< The 47 wall pieces, by `MapTileData::TileIndex`.
    const Engine::Sprite* FloorSprite = nullptr;

    void Validate(Engine::Validation& check) const;
};

/// A floor template: which kind of tile lies where.
class MapSetting final : public PersistentAsset {
    REFLECT(MapSetting, PersistentAsset);

public:
    /// Rows from the top, one character a tile; docs/content.md has the legend. Spaces only lay the rows out.
    std::string MapTiles;
    EMapType MapType = EMapType::None;
    Gameplay::FloorSpawnSetting FloorSpawnSetting;

    /// The tiles that `MapTiles` draws. Throws `std::invalid_argument` for ragged rows and unknown characters.
    Grid<EMapTileType> Layout() const;
    /// Columns and rows, as the template's rows of characters give them.
    Engine::Vec2Int MapSize() const;

    /// A new floor of the running game. The same seed gives the same floor while the run's state is unchanged.
    /// The bosses in `bossesToIgnore` appear only when there is no other.
    std::shared_ptr<MapData> GenerateData(Engine::Random& random, int floor,
                                          const std::vector<std::string>& bossesToIgnore = {}) const;

    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
