#pragma once

#include "engine/core/object.h"
#include "gameplay/combatants/combatant_data.h"

namespace Gameplay {

class Dungeon;
class Pet;
class PetSetting;
class PetSkinSetting;

/// A pet's values for one fight.
class PetData final : public CombatantData {
public:
    int Position = 0;
    bool IsPermanent = false;  ///< Never has to make room for a new pet.
    const PetSetting* Setting = nullptr;
    const PetSkinSetting* CurrentSkin = nullptr;

    /// Puts the pet on the stage, without adding it to the encounter's list. Without `skin` it picks one of its own.
    Engine::Ref<Pet> CreatePet(Engine::Ref<Dungeon> dungeon, int position, bool isPermanent,
                               const PetSkinSetting* skin);
    const PetSkinSetting* ChooseDefaultSkin() const;
};

}  // namespace Gameplay
