/*
 * Turns a claw of the run into an object in the machine's box, and keeps that claw in saves as its
 * type and its setting.
 */
#include "gameplay/machines/claws/claw_data.h"

#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claws/claw.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/binary_stream.h"

namespace Gameplay {

// Needs a `Setting`, since the template comes from it, and a `ClawData` that a `shared_ptr`
// already owns: without such an owner `shared_from_this` throws.
Engine::Ref<Claw> ClawData::CreateClaw(ClawMachine& machine) {
    const ClawMachineBox& box = *machine.ClawMachineBox;
    const Engine::Ref<Claw> claw =
        Engine::Instantiate(Setting->Template, box.ClawReserveSpawnPoint->Position(), 0.0f, &box.Owner());
    claw->Init(machine, shared_from_this());
    return claw;
}

void ClawData::Save(Utils::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<std::int32_t>(Type));
    writer.WriteSetting(Setting);
}

// Reads in the order in which `Save` writes, type first. Changing one side alone would shift the
// reads that follow.
std::shared_ptr<ClawData> ClawData::Load(Utils::BinaryReader& reader, std::uint32_t /*version*/) {
    auto data = std::make_shared<ClawData>();
    data->Type = static_cast<EClawType>(reader.ReadInt32());
    data->Setting = reader.ReadSetting(Platforms::Runtime::Configuration->Claws);
    return data;
}

}  // namespace Gameplay
