/*
 * Keeps the fighter's run-long values, puts a Fighter on the stage from them, resets them and
 * moves them to and from a save. The stage figure shares ownership of this object, so changes made
 * in a room remain for the next one. Save and LoadInternal must handle the fields in the same
 * order, with version checks for those that older saves lack.
 */
#include "gameplay/fighters/fighter_data.h"

#include "gameplay/combatants/stage_figure.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/binary_stream.h"

namespace Gameplay {
namespace {

// The first save version that holds each field: a version 13 save has the retained block, but no
// skin and no retained dodge.
constexpr std::uint32_t kVersionWithRetainedBlock = 5;
constexpr std::uint32_t kVersionWithSkin = 14;
constexpr std::uint32_t kVersionWithRetainedDodge = 19;

}  // namespace

Engine::Ref<Fighter> FighterData::CreateFighter(Engine::Ref<Dungeon> dungeon) {
    auto& fighter = StageFigure::Create(Setting->Name.ToString(), *dungeon->CurrentRoom->PlayerPosition).Add<Fighter>();
    // shared_from_this requires this object to be owned by a shared_ptr already, as Load and
    // GenerateData ensure.
    fighter.Init(dungeon, std::static_pointer_cast<FighterData>(shared_from_this()));
    return &fighter;
}

void FighterData::ResetBaseValues() {
    for (const BaseValue& start : Setting->StartValues) {
        BaseValue* value = FindBaseValue(BaseValues, start.Name);
        // The start list decides what is persistent. A value that is no longer present is skipped,
        // not added again.
        if (value && !start.Persistent) {
            value->Value = start.Value;
        }
    }
}

void FighterData::ResetPreFight() {
    Block = 0.0;
    Strength = 0.0;
}

void FighterData::Save(Utils::BinaryWriter& writer) const {
    CombatantData::Save(writer);
    writer.WriteSetting(Setting);
    writer.WriteDouble(RetainedBlock);
    writer.WriteSetting(CurrentSkin);
    // A new field belongs after this one, with its own version check in LoadInternal; inserting it
    // earlier would misalign the reading of existing saves.
    writer.WriteDouble(RetainedDodge);
}

void FighterData::LoadInternal(Utils::BinaryReader& reader, std::uint32_t version) {
    const GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    CombatantData::LoadInternal(reader, version);
    Setting = reader.ReadSetting(configuration.Fighters);
    // Must precede the skin fallback, which reads DefaultSkin through Setting.
    if (!Setting) {
        throw Utils::DamagedDataError("The save names no fighter of this game");
    }
    if (version >= kVersionWithRetainedBlock) {
        RetainedBlock = reader.ReadDouble();
    }
    if (version >= kVersionWithSkin) {
        CurrentSkin = reader.ReadSetting(configuration.Skins);
    }
    // Covers saves older than version 14 as well as a skin that could not be resolved.
    if (!CurrentSkin) {
        CurrentSkin = Setting->DefaultSkin;
    }
    if (version >= kVersionWithRetainedDodge) {
        RetainedDodge = reader.ReadDouble();
    }
}

std::shared_ptr<FighterData> FighterData::Load(Utils::BinaryReader& reader, std::uint32_t version) {
    auto data = std::make_shared<FighterData>();
    data->LoadInternal(reader, version);
    return data;
}

}  // namespace Gameplay
