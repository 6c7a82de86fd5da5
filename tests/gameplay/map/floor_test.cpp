/*
 * Builds floors from small text templates or from seeded runs and checks their tiles, rooms,
 * bosses, wall pieces, paths and saved form. In a template the last row is y = 0 and the first row
 * is the top, so a position such as {1, 0} means the second character of the bottom row. Long runs
 * move on by entering the floor behind an exit and then generating the floors behind the new
 * exits, in that order. Saved bytes serve as the measure of equality wherever two floors are
 * compared as a whole.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/map/pathfinding.h"
#include "gameplay/map/room_setting.h"
#include "support/run_test.h"
#include "utils/array_utils.h"
#include "utils/binary_stream.h"

namespace {

using namespace Gameplay;
using Engine::Vec2Int;
using ::testing::ElementsAre;

class Floors : public RunTest {
protected:
    /// A floor from rows that are separated by slashes.
    std::shared_ptr<MapData> Generate(std::string rows, int floor = 1) {
        std::ranges::replace(rows, '/', '\n');
        Template.MapTiles = rows;
        return Template.GenerateData(Engine::Random::Shared(), floor);
    }

    // The pointers lead into the map itself, so they hold just as long as that map lives and its
    // tiles are not replaced.
    static std::vector<const MapTileData*> TilesOf(const MapData& map, EMapTileType type) {
        std::vector<const MapTileData*> tiles;
        for (const MapTileData& tile : map.Map) {
            if (tile.Type == type) {
                tiles.push_back(&tile);
            }
        }
        return tiles;
    }

    // Writes the floors behind the exits one after another into one buffer, so a single comparison
    // covers everything that is saved about them.
    static std::vector<std::uint8_t> FloorsBehindExits() {
        Utils::BinaryWriter writer;
        for (const MapTileData* exit : TilesOf(*TheRun().MapData, EMapTileType::Exit)) {
            exit->NextMapData->Save(writer);
        }
        return writer.Bytes();
    }

    static void TakeAnExit() {
        TheRun().EnterFloor(
            Utils::ArrayUtils::RandomOrDefault(TilesOf(*TheRun().MapData, EMapTileType::Exit))->NextMapData);
        // The floor just entered needs floors behind its own exits before the next step can be
        // taken or compared.
        TheRun().MapData->GenerateExitNodes();
    }

    MapSetting Template;
};

TEST_F(Floors, EveryFloorOfALongRunIsCompleteAndEveryThirdHasABoss) {
    for (int seed = 1; seed <= 6; ++seed) {
        StartFreshRun(seed);
        for (int floor = 1; floor <= 24; ++floor, TakeAnExit()) {
            const MapData& map = *TheRun().MapData;
            SCOPED_TRACE(fmt::format("{} as floor {}", map.Setting->AssetName(), floor));
            EXPECT_EQ(map.Floor, floor);
            // A remainder of 2 picks floors 2, 5, 8 and so on up to 23, each with one boss tile.
            // Other floors have none.
            EXPECT_EQ(TilesOf(map, EMapTileType::Bossfight).size(), floor % 3 == 2 ? 1U : 0U);
            for (const MapTileData& tile : map.Map) {
                EXPECT_EQ(tile.CanBeEntered(), tile.CanBeWalked() && tile.Type != EMapTileType::Empty);
                // Holds in both directions: a combat room without enemies fails, and so do enemies
                // in a room that is not for combat or on a tile without a room.
                EXPECT_EQ(!tile.Enemies.empty(), tile.RoomSetting && tile.RoomSetting->IsCombat());
                EXPECT_TRUE(tile.Completed || tile.GetSprite());
            }
        }
    }
}

TEST_F(Floors, ASeedAlwaysBuildsTheSameFirstFloorAndTheSameFloorsBehindIt) {
    const auto firstFloors = [] {
        Utils::BinaryWriter writer;
        TheRun().MapData->Save(writer);
        return std::pair(writer.Bytes(), FloorsBehindExits());
    };
    std::set<std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>>> distinct;
    for (int seed = 1; seed <= 6; ++seed) {
        StartFreshRun(seed);
        const auto first = firstFloors();
        // Starts over with the same seed, so anything carried from the previous run into
        // generation shows up as a difference.
        StartFreshRun(seed);
        EXPECT_EQ(firstFloors(), first) << seed;
        distinct.insert(first);
    }
    // Guards against a generator that ignores the seed, which would pass the comparison above. At
    // least 4 of the 6 seeds must give different floors.
    EXPECT_GT(distinct.size(), 3U);
}

TEST_F(Floors, TheFloorsBehindTheExitsSurviveAnyNumberOfReloads) {
    for (int floor = 1; floor <= 17; ++floor, TakeAnExit()) {
        // Takes copies, because each reload below replaces the whole run. The fought bosses are
        // included so that a reload which records one again is noticed.
        const auto before = std::pair(FloorsBehindExits(), TheRun().FoughtBosses);
        for (int reload = 0; reload < 2; ++reload) {
            TheGame().Data = GameData::FromByteArray(TheRun().ToByteArray());
            TheRun().PostLoad();
        }
        EXPECT_EQ(std::pair(FloorsBehindExits(), TheRun().FoughtBosses), before) << floor;
    }
}

TEST_F(Floors, ASavedFloorThatCannotBeRightFailsAsDamaged) {
    const MapData& floor = *TheRun().MapData;
    const Vec2Int size = floor.Map.Size();
    // Damages a copy and saves that, so each case starts from the same sound floor.
    const auto saved = [&](const std::function<void(MapData&)>& damage) {
        MapData copy = floor;
        damage(copy);
        Utils::BinaryWriter writer;
        copy.Save(writer);
        return writer.Bytes();
    };
    // Writes the start of a saved floor by hand, because a map of such a size could not be built
    // and saved. The order of the fields must match what loading reads. The strings are there as
    // filler, so that there are bytes left to read after the size.
    const auto sized = [&](int width, int height) {
        Utils::BinaryWriter writer;
        writer.WriteInt32(1);
        writer.WriteSetting(floor.Setting);
        writer.Write(Vec2Int(0, 0));
        writer.Write(Vec2Int(width, height));
        writer.WriteStrings(std::vector<std::string>(1000, "ten bytes"));
        return writer.Bytes();
    };
    // The cases sit on either side of each limit: -1 is one left of the floor, size.y is one above
    // it, and 46 is the last wall piece. The last row claims 2^15 × 2^15 = 1,073,741,824 tiles
    // with only 1000 short strings behind it.
    const std::vector<std::tuple<const char*, std::vector<std::uint8_t>, bool>> cases{
        {"as saved", saved([](MapData&) {}), true},
        {"player left of the floor", saved([](MapData& map) { map.CurrentMapPosition = {-1, 0}; }), false},
        {"player above the floor", saved([&](MapData& map) { map.CurrentMapPosition = {0, size.y}; }), false},
        {"last wall piece", saved([](MapData& map) { map.Map[{0, 0}].TileIndex = 46; }), true},
        {"no such wall piece", saved([](MapData& map) { map.Map[{0, 0}].TileIndex = 47; }), false},
        {"negative width", sized(-1, 1), false},
        {"more tiles than bytes", sized(1 << 15, 1 << 15), false},
    };
    for (const auto& [name, bytes, loads] : cases) {
        Utils::BinaryReader reader(bytes);
        if (loads) {
            EXPECT_EQ(MapData::Load(reader, GameData::SaveVersion)->Map.Size(), size) << name;
        } else {
            // The type of the error matters: a failed allocation or another exception would not
            // count as damaged data.
            EXPECT_THROW(MapData::Load(reader, GameData::SaveVersion), Utils::DamagedDataError) << name;
        }
    }
}

TEST_F(Floors, TwoExitsShowDifferentBosses) {
    std::vector<std::string> titles;
    for (const MapTileData* exit : TilesOf(*TheRun().MapData, EMapTileType::Exit)) {
        const std::vector<MapHighlight> sign = exit->NextMapData->GetHighlights();
        // The run is on floor 1, so both exits lead to floor 2, a boss floor, whose sign shows
        // nothing but the boss.
        ASSERT_EQ(sign.size(), 1U);
        titles.push_back(sign.front().Title);
    }
    EXPECT_NE(titles.at(0), titles.at(1));
}

TEST_F(Floors, ASignShowsEachKindOnceAndOnlyTheHarderFight) {
    std::vector<EMapTileType> types;
    for (const MapHighlight& highlight : Generate("@fUFUf+", 4)->GetHighlights()) {
        types.push_back(highlight.Type);
    }
    // The order follows the first appearance in the row: smith, hard fight, healing. Both ordinary
    // fights vanish because a harder one is present, and the second smith is not repeated.
    EXPECT_THAT(types, ElementsAre(EMapTileType::UpgradeSmith, EMapTileType::HardFight, EMapTileType::Healing));
}

TEST_F(Floors, TheSecondBossStaysOnlyWhenDoubledAndBelowTheFifthFloor) {
    // One row lacks the doubled difficulty and one is on floor 5, which is not deep enough. Only
    // the last meets both conditions.
    for (const auto& [doubled, floor, stays] : {std::tuple{false, 8, false}, {true, 5, false}, {true, 8, true}}) {
        TheRun().Difficulty.DoubleBosses = doubled;
        const auto map = Generate("@BB", floor);
        const MapTileData& first = map->Map[{1, 0}];
        const MapTileData& second = map->Map[{2, 0}];
        EXPECT_EQ(second.Type, stays ? EMapTileType::Bossfight : EMapTileType::Empty);
        EXPECT_EQ(first.IsFirstOfTwoBosses, stays);
        EXPECT_FALSE(second.IsFirstOfTwoBosses);
        // Must hold in all three rows: where both bosses stay they differ, and where the second
        // tile is emptied it must not repeat the first one's boss.
        EXPECT_NE(first.GetBossEnemy(), second.GetBossEnemy());
    }
}

TEST_F(Floors, ABossRoomLeftWithoutEnemiesNamesNoBoss) {
    const auto map = Generate("@B", 2);
    MapTileData& room = map->Map[{1, 0}];
    ASSERT_NE(room.GetBossEnemy(), nullptr);
    room.Enemies = std::vector<const EnemySetting*>();
    EXPECT_EQ(room.GetBossEnemy(), nullptr);
    // With no boss to name, the tile falls back on the name of its room.
    EXPECT_EQ(room.GetName(), room.RoomSetting->Name.ToString());
}

TEST_F(Floors, RoomsFollowTheirRulesAndTheFortuneDecision) {
    RoomSetting anywhere = *Named<RoomSetting>("smith");
    // Copied before the floor rule is set, so the two rooms differ in that rule alone.
    RoomSetting pinned = anywhere;
    pinned.FloorSpawnSetting = ReadContent<FloorSpawnSetting>("{Floor: 4, OnlyOncePerFloor: true}");
    Rules.Rooms = {&anywhere, &pinned};
    const auto map = Generate("UUT", 4);
    // The pinned room takes the first smith tile on its floor, and its once-per-floor rule leaves
    // the second to the other room. The extra parentheses keep the comma inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ((map->Map[{0, 0}].RoomSetting), &pinned);
    EXPECT_EQ((map->Map[{1, 0}].RoomSetting), &anywhere);
    EXPECT_FALSE((map->Map[{2, 0}].CanBeEntered()));

    TheRun().MadeFortuneTokenDecision = true;
    // The same tile letter gives three results: closed before the decision, a fortune teller after
    // it, and a mystery machine once the tokens are gone.
    EXPECT_EQ(Generate("T")->Map.begin()->Type, EMapTileType::FortuneTeller);
    TheRun().HasFortuneTokens = false;
    EXPECT_EQ(Generate("T")->Map.begin()->Type, EMapTileType::MysteryClawMachine);
}

TEST_F(Floors, SeasonsEndAtNewYearAndEasterMoves) {
    // Twenty days from 20 December would reach into January, yet 5 January is already out of
    // season. On the first day the hour counts too: 5 is before the start at 6.
    const auto winter =
        ReadContent<FloorSpawnSetting>("{StartMonth: 12, StartDay: 20, StartHourUTC: 6, DurationInDays: 20}");
    EXPECT_FALSE(winter.IsInSeason({2030, 12, 20, 5}));
    EXPECT_TRUE(winter.IsInSeason({2030, 12, 31}));
    EXPECT_FALSE(winter.IsInSeason({2031, 1, 5}));
    // 22 March and 25 April are the earliest and latest dates Easter can have. In 1981 the simple
    // form of Gauss's rule comes out a week late, so that year needs its exception.
    for (const Engine::DateTime easter : {Engine::DateTime(2024, 3, 31), {2038, 4, 25}, {2285, 3, 22}, {1981, 4, 19}}) {
        EXPECT_EQ(FloorSpawnSetting::EasterSunday(easter.Year()), easter);
    }
}

TEST_F(Floors, WallsPickThePieceThatJoinsTheirNeighbours) {
    // The middle tile is the one checked. A wall touching others only at its corners gets the same
    // piece 46 as a lone one, while a full surround gives 45. The last two rows fill a corner
    // between two straight neighbours.
    const std::vector<std::pair<std::string, std::uint32_t>> cases{{".../.#./...", 46}, {"#.#/.#./#.#", 46},
                                                                   {"###/###/###", 45}, {".#./.#./...", 0},
                                                                   {"##./##./...", 3},  {".../.##/.##", 33}};
    for (const auto& [rows, piece] : cases) {
        EXPECT_EQ((Generate(rows)->Map[{1, 1}].TileIndex), piece) << rows;
    }
}

TEST_F(Floors, APathGoesRoundRoomsUnlessTheyAreDoneAndStopsShortOfTheUnreachable) {
    const auto map = Generate("...#./@fU~.");
    const Pathfinding finder(map->Map);
    std::vector<Vec2Int> path;
    EXPECT_TRUE(finder.FindPath({0, 0}, {2, 0}, path));
    // The unfinished fight at (1, 0) blocks the direct way, so the path climbs to the upper row
    // and comes down on the goal, which may itself be a room.
    EXPECT_THAT(path, ElementsAre(Vec2Int(0, 0), Vec2Int(0, 1), Vec2Int(1, 1), Vec2Int(2, 1), Vec2Int(2, 0)));
    EXPECT_FALSE(finder.FindPath({0, 0}, {4, 0}, path));
    // The wall and the tile below it cut off (4, 0). The path is still filled, up to the corridor
    // tile (2, 1) and not into the room beneath it.
    EXPECT_EQ(path.back(), Vec2Int(2, 1));

    // The finder sees this change without being rebuilt. The finished room can now be crossed,
    // which leaves 3 tiles: start, room and goal.
    map->Map[{1, 0}].Completed = true;
    finder.FindPath({0, 0}, {2, 0}, path);
    EXPECT_EQ(path.size(), 3U);
    finder.FindPath({0, 0}, {1, 1}, path);
    EXPECT_EQ(path.at(1), Vec2Int(0, 1)) << "of two equal ways, up comes first";
}

TEST_F(Floors, TemplatesThatTrapThePlayerOrSpareThemABossAreFaulty) {
    // An empty fault marks the one sound template. In the fifth row the healing tile lies behind
    // the exit, and in the sixth it lies behind the entrance. In the last row a player can leave
    // the first boss downwards, pass under the second and come up beside the exit.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"#######/#@BB.>#/#######", ""},
        {"#######/#@BBx>#/#######", "not a tile"},
        {"#######/#@BB.>/#######", "rectangle"},
        {"#######/#@BB..>/#######", "outer ring"},
        {"#######/#@BB>+#/#######", "cannot be reached"},
        {"#######/#+@BB>#/#######", "leads to no exit"},
        {"#######/#@B..>#/#######", "two boss tiles"},
        {"#######/#>.BB@#/#######", "met first"},
        {"#######/#@BB.>#/##...##/#######", "without both bosses"},
    };
    Template.MapType = EMapType::Bossfight;
    Template.FloorSpawnSetting.MinFloor = 2;
    // Takes each case by value, because the slashes are replaced in place.
    for (auto [rows, fault] : cases) {
        std::ranges::replace(rows, '/', '\n');
        Template.MapTiles = rows;
        std::vector<Engine::ContentError> errors;
        Engine::Validation check(Engine::Content(), errors, "floor", {});
        Template.Validate(check);
        EXPECT_EQ(errors.empty(), fault.empty()) << rows;
        // Looks at the last error reported. For the sound template both texts are empty, which
        // matches, so the line before it carries the proof.
        EXPECT_THAT(errors.empty() ? "" : errors.back().Message, ::testing::HasSubstr(fault)) << rows;
    }
}

}  // namespace
