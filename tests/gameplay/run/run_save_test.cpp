/*
 * Checks that a run written to bytes comes back the same, that each save version from 20 to 43
 * still loads, and that outdated, cut or altered bytes are refused or load into a usable run.
 * Saves of earlier versions come from a hand-written writer that emits values in the order the
 * loader takes them, while current ones come from the run itself. The tests also change the shared
 * choices and content rules between writing and loading, because a load reads the rules and, for
 * an active run, sets the choices.
 */
#include <gmock/gmock.h>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/settings/currency_setting.h"
#include "gameplay/settings/start_configuration.h"
#include "support/run_test.h"
#include "utils/binary_stream.h"

namespace {

using namespace Gameplay;
using Bytes = std::vector<std::uint8_t>;

/// Writes a small run in any version of the format, by hand and without the game's own writer.
class OldSave : private Utils::BinaryWriter {
public:
    explicit OldSave(std::uint32_t version) : _version(version) {
        // The order of these calls is the layout of the save. The reader takes values in sequence,
        // so moving or dropping one call would shift everything after it.
        WriteUInt32(version);
        Ints({2, 77, 0, 3, 2, 4, 55});
        Ints({1});
        Item();
        Ints({0, 0});
        Floor();
        Fighter();
        Reference("normal");
        Modifiers();
        History();
        Additions();
    }

    using BinaryWriter::Bytes;

private:
    void Ints(std::initializer_list<int> values) {
        for (const int value : values) {
            WriteInt32(value);
        }
    }

    void Doubles(std::initializer_list<double> values) {
        for (const double value : values) {
            WriteDouble(value);
        }
    }

    void Flags(std::initializer_list<bool> values) {
        for (const bool value : values) {
            WriteBool(value);
        }
    }

    void Reference(std::string_view id) {
        WriteBool(true);
        WriteString(id);
    }

    void ObsoleteReference() {
        // Versions up to 22 hold an extra reference at three places among the modifiers. The
        // loader has to step over each of them, or the numbers that follow would be misread.
        if (_version <= 22) {
            Reference("gone");
        }
    }

    void Item() {
        WriteString("id");
        Ints({1});
        Reference("sword");
        Ints({9});
        Flags({false, true});
        Ints({2});
        // The 2 written just before matches the two entries here. Both values are saved as 4 and
        // differ in their flag: false for Damage, true for Growth, which the sword kind declares
        // as persistent.
        for (const char* name : {"Damage", "Growth"}) {
            WriteString(name);
            Doubles({4});
            Flags({name[0] == 'G'});
        }
        Reference("metal");
        // The crafted flag closes the item record, so it is written here and not with the fields
        // in Additions().
        if (_version >= 43) {
            Flags({true});
        }
    }

    void Floor() {
        Ints({6});
        Reference("gangplank");
        Ints({0, 0, 1, 1, 0, 0, 2});
        Flags({false, false});
        Ints({0});
        Flags({true, false});
        Ints({0, 0, 0});
        // This flag, read back as IsFirstOfTwoBosses, sits in the middle of the floor record and
        // therefore cannot be part of Additions() either.
        if (_version >= 22) {
            Flags({true});
        }
        Reference("boiler");
        Ints({0});
    }

    void Fighter() {
        Doubles({31, 80, 0, 0});
        Ints({0});
        Reference("otter");
        Doubles({0});
        Flags({false});
        Doubles({0});
    }

    void Modifiers() {
        ObsoleteReference();
        Ints({3, 8});
        Write(Engine::Vec2(0.0f, 1.0f));
        Ints({1});
        Reference("coins");
        Doubles({123});
        ObsoleteReference();
        WriteFloat(1.0f);
        Doubles({0, 10, 1});
        Ints({3});
        Doubles({1, 1, 1});
        ObsoleteReference();
        Ints({1});
    }

    void History() {
        Ints({1, 3, 1, 10});
        Doubles({600});
        Ints({0, 0, 0, 0});
        Doubles({1.5});
        Flags({true});
        WriteFloat(0.0f);
        Ints({4});
    }

    void Additions() {
        // Pairs each field at the end of the save with the version that brought it, in the order
        // of writing. Most numbers repeat their version, so a misaligned read shows up as the
        // wrong number. Version 38 has no entry because it adds no bytes: it only changes which
        // item values are taken from the save.
        const std::vector<std::pair<std::uint32_t, std::function<void()>>> fields{
            {21, [&] { Doubles({21}); }},
            {24, [&] { Doubles({24, 24.5}); }},
            {28, [&] { Doubles({28}); }},
            {29, [&] { WriteFloat(29); }},
            {30, [&] { Flags({true}); }},
            {31, [&] { Ints({31}); }},
            {32, [&] { Reference("fox_deck"); }},
            {32, [&] { Flags({false, false}); }},
            {32, [&] { Doubles({32}); }},
            {33, [&] { Flags({true}); }},
            {34, [&] { Doubles({34}); }},
            {35, [&] { Write(Engine::Vec2(35.0f, 35.5f)); }},
            {36, [&] { WriteFloat(36); }},
            {37, [&] { WriteFloat(37); }},
            {39, [&] { Flags({false}); }},
            {40, [&] { Doubles({40}); }},
            {41, [&] { WriteString("00000041-0000-0000-0000-000000000000"); }},
            {42, [&] { Doubles({42}); }},
        };
        for (const auto& [since, write] : fields) {
            // Version 28, for example, writes 21, 24, 24.5 and 28 and then ends.
            if (_version >= since) {
                write();
            }
        }
    }

    std::uint32_t _version;
};

class RunSave : public RunTest {
protected:
    // Damage is 6 in the content but 4 in the hand-written save, which lets a test tell whether a
    // value came from the save or from the setting.
    RunSave() { AddKind("sword", "StartValues: {Damage: 6, Hits: 2, Growth: !Persistent 0}"); }

    /// Every shorter save fails as damaged; a flipped byte loads or fails with a message.
    static void CutOrFlip(const Bytes& whole);

    // Calls the loader directly, so damaged input surfaces as an exception, whereas
    // FromByteArray() turns it into a null result and a reported error.
    static GameData Load(const Bytes& bytes, bool asActiveRun = true) {
        GameData run;
        Utils::BinaryReader reader(bytes);
        run.Load(reader, asActiveRun);
        return run;
    }
};

TEST_F(RunSave, ComesBackAsTheSameBytesAndTheSameChoices) {
    Choices().Mode = EGameMode::DailyChallenge;
    Choices().DifficultyLevel = 3;
    Choices().Deck = Named<StartConfiguration>("fox_deck");
    Choices().LuckyPaws = {Named<PickupItemSetting>("otter_paw")};
    Choices().ExtraPerks = {Rules.DefaultDailyChallengePerk};
    StartFreshRun();
    Game::UpdatePerks();
    TheGame().RegisterChosenItem(Named<PickupItemSetting>("tin_sword"));
    TheRun().Statistics.SetStat(EStatisticType::HighestBlock, 12.0);
    const Bytes bytes = TheRun().ToByteArray();
    // Empties the choices and keeps the old ones for comparison. Without the reset, the last check
    // would pass even if loading restored nothing.
    const Platforms::SaveSettings before = std::exchange(Choices(), {});

    // A load that is not for the active run must leave the choices alone, hence the fighter is
    // still null afterwards.
    Load(bytes, false);
    EXPECT_EQ(Choices().Fighter, nullptr);
    GameData loaded = Load(bytes);
    // Writing the loaded run again covers the whole format at once: a value that was lost or
    // altered on loading changes the bytes.
    EXPECT_EQ(loaded.ToByteArray(), bytes);
    EXPECT_EQ(loaded.GetHash(), TheRun().GetHash());
    EXPECT_EQ(
        std::tie(Choices().Mode, Choices().DifficultyLevel, Choices().Deck, Choices().LuckyPaws, Choices().ExtraPerks),
        std::tie(before.Mode, before.DifficultyLevel, before.Deck, before.LuckyPaws, before.ExtraPerks));
}

TEST_F(RunSave, EveryOlderVersionLoadsWithItsDefaults) {
    for (std::uint32_t version = 20; version <= 43; ++version) {
        SCOPED_TRACE(version);
        const OldSave save(version);
        Utils::BinaryReader reader(save.Bytes());
        GameData run;
        run.Load(reader);
        // Leftover bytes would mean that the loader skipped a field which this version contains.
        EXPECT_EQ(reader.Remaining(), 0U);
        EXPECT_EQ(run.Fighter->Health, 31.0);
        EXPECT_EQ(run.Currencies.At(Rules.MainCurrency), 123.0);

        // The value, the version that added it, what the record holds, and the default.
        const std::vector<std::tuple<double, std::uint32_t, double, double>> fields{
            {run.AdditionalPoison, 21, 21, 0},
            {run.MapData->CurrentMapTile()->IsFirstOfTwoBosses, 22, 1, 0},
            {run.EtherealStayChance, 24, 24, 0},
            {run.CriticalHealingMultiplier, 24, 24.5, 2},
            {run.FrostDamageIncrease, 28, 28, 0},
            {run.FortuneMultiplier, 29, 29, 1},
            {run.HasDefeatedLastEnemy, 30, 1, 0},
            {run.LuckyChance, 31, 31, 20},
            {run.MadeFortuneTokenDecision, 32, 0, 1},
            {run.HasFortuneTokens, 32, 0, 1},
            {run.RareDropChanceIncrease, 32, 32, 0},
            {run.HasEnteredSecretRoom, 33, 1, 0},
            {run.SpikeDamageIncrease, 34, 34, 0},
            {run.EnemyDamageIncrease, 35, 35, 0},
            {run.EnemyHealthIncrease, 35, 35.5, 0},
            {run.PropellerTime, 36, 36, 6},
            {run.DuplicationChance, 37, 37, 0},
            {run.Items[0]->GetBaseValue("Damage")->Value, 38, 4, 6},
            {run.Items[0]->GetBaseValue("Growth")->Value, 38, 4, 4},
            {run.IsFirstRunWithThisCharacter, 39, 0, 1},
            {run.RunTime(), 40, 40, 600},
            {run.SavedOnDeviceGuid.IsEmpty(), 41, 0, 1},
            {run.HealingMultiplier, 42, 42, 1},
            {run.Items[0]->WasCrafted, 43, 1, 0}};
        // At version 30, HasDefeatedLastEnemy gives its saved 1, while LuckyChance, added in 31,
        // gives its default of 20. Growth is 4 on both sides because a persistent value is taken
        // from the save in every version, and the older run time of 600 matches the one written by
        // History().
        for (const auto& [value, since, saved, fallback] : fields) {
            EXPECT_EQ(value, version >= since ? saved : fallback) << "added in " << since;
        }
        // Saves before version 32 name no deck. The hand-written fighter is the otter, and the run
        // then gets otter_deck.
        EXPECT_EQ(Choices().Deck->AssetName(), version >= 32 ? "fox_deck" : "otter_deck");
    }
}

TEST_F(RunSave, OtherVersionsAreRefused) {
    // These are the direct neighbours of the supported range. The bytes for 44 have the same
    // fields as those for 43, so the version number alone leads to the refusal.
    for (const std::uint32_t version : {19, 44}) {
        EXPECT_EQ(GameData::FromByteArray(OldSave(version).Bytes()), nullptr);
        EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Failed to deserialize game data: Save not compatible"));
    }
}

TEST_F(RunSave, CutOrFlippedBytesFailCleanlyOrLoad) {
    for (const Bytes& whole : {OldSave(GameData::SaveVersion).Bytes(), TheRun().ToByteArray()}) {
        CutOrFlip(whole);
    }
}

void RunSave::CutOrFlip(const Bytes& whole) {
    SCOPED_TRACE(whole.size());
    // Starts at length 0, so the empty save is covered, and stops one byte short of the whole.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(Load({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(at)}), Utils::DamagedDataError)
            << at;
        // The masks change the lowest bit, all bits but the highest, and the highest: 0x02 becomes
        // 0x03, 0x7d and 0x82.
        for (const std::uint8_t bits : {0x01, 0x7f, 0x80}) {
            // A fresh copy for each mask keeps the damage to a single byte.
            Bytes flipped = whole;
            flipped[at] ^= bits;
            try {
                // A flipped byte may still form a valid save, but then the run must stand on an
                // existing tile. An exception that is not a runtime_error escapes the handler and
                // fails the test.
                EXPECT_NE(Load(flipped).MapData->CurrentMapTile(), nullptr);
            } catch (const std::runtime_error& error) {
                EXPECT_STRNE(error.what(), "");
            }
        }
    }
}

TEST_F(RunSave, ContentThatIsGoneIsDroppedUnlessTheRunCannotGoOnWithoutIt) {
    // The floor below has a boss.
    const auto exit = std::ranges::find(TheRun().MapData->Map, EMapTileType::Exit, &MapTileData::Type);
    TheRun().EnterFloor(exit->NextMapData);
    ASSERT_TRUE(std::ranges::any_of(TheRun().MapData->Map, &MapTileData::GetBossEnemy));
    // The bytes are taken while the content still exists, so they refer to items and enemies that
    // the next load cannot find.
    const Bytes bytes = TheRun().ToByteArray();
    Rules.Items.clear();
    Rules.Enemies.clear();
    const GameData run = Load(bytes);
    EXPECT_TRUE(run.Items.empty() && run.Perks.empty());
    for (const MapTileData& tile : run.MapData->Map) {
        EXPECT_TRUE(tile.Enemies.empty());
        EXPECT_EQ(tile.GetBossEnemy(), nullptr) << "a boss room that lost its boss names none";
    }
    // The map must still offer highlights although the boss of the floor is gone.
    EXPECT_FALSE(run.MapData->GetHighlights().empty());

    const auto maps = std::exchange(Rules.Maps, {});
    EXPECT_THROW(Load(bytes), Utils::DamagedDataError);
    // The maps return before the fighters are removed, so the second exception can only be due to
    // the missing fighter.
    Rules.Maps = maps;
    Rules.Fighters.clear();
    EXPECT_THROW(Load(bytes), Utils::DamagedDataError);
}

}  // namespace
