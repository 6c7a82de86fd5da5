#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "gameplay/combatants/combatant_data.h"

namespace Gameplay {

class Dungeon;
class Fighter;
class FighterSetting;
class SkinSetting;

/// The fighter's values, which last the whole run and are saved with it.
class FighterData final : public CombatantData {
public:
    double RetainedBlock = 0.0;  ///< The share of the block that outlasts the enemies' turn.
    double RetainedDodge = 0.0;
    const FighterSetting* Setting = nullptr;
    const SkinSetting* CurrentSkin = nullptr;

    /// Puts the fighter on the stage of the current room.
    Engine::Ref<Fighter> CreateFighter(Engine::Ref<Dungeon> dungeon);
    /// Returns every value that is not persistent to where it started.
    void ResetBaseValues();
    void ResetPreFight();

    void Save(Utils::BinaryWriter& writer) const override;
    /// Throws `Utils::DamagedDataError` when the content no longer has the fighter.
    void LoadInternal(Utils::BinaryReader& reader, std::uint32_t version) override;
    static std::shared_ptr<FighterData> Load(Utils::BinaryReader& reader, std::uint32_t version);
};

}  // namespace Gameplay
