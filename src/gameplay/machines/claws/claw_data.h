#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "gameplay/machines/claws/claw_type.h"

namespace Utils {
class BinaryReader;
class BinaryWriter;
}  // namespace Utils

namespace Gameplay {

class Claw;
class ClawMachine;
class ClawSetting;

/// One claw of a run, which is one round of each turn.
class ClawData : public std::enable_shared_from_this<ClawData> {
public:
    const ClawSetting* Setting = nullptr;  ///< Null when a save names a claw that the content no longer has.
    EClawType Type = EClawType::Normal;

    /// A claw in the machine's box, and gone with it. The caller places it.
    Engine::Ref<Claw> CreateClaw(ClawMachine& machine);

    void Save(Utils::BinaryWriter& writer) const;
    static std::shared_ptr<ClawData> Load(Utils::BinaryReader& reader, std::uint32_t version);
};

using ClawList = std::vector<std::shared_ptr<ClawData>>;

}  // namespace Gameplay
