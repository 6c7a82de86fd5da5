/*
 * Turns a pet's data into a figure on the stage: slot, permanence and skin are stored first, then
 * the new `Pet` is handed this same data object.
 */
#include "gameplay/pets/pet_data.h"

#include "gameplay/combatants/stage_figure.h"
#include "gameplay/pets/pet.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"
#include "utils/array_utils.h"

namespace Gameplay {

Engine::Ref<Pet> PetData::CreatePet(Engine::Ref<Dungeon> dungeon, int position, bool isPermanent,
                                    const PetSkinSetting* skin) {
    Position = position;
    IsPermanent = isPermanent;
    CurrentSkin = skin ? skin : ChooseDefaultSkin();
    auto& pet = StageFigure::Create(Setting->GetName(), *dungeon->CurrentRoom->PetPositons.at(position)).Add<Pet>();
    // `shared_from_this` needs an existing owner, so the data has to be held by a `shared_ptr`, as
    // `PetSetting::GenerateData` makes it.
    pet.Init(dungeon, std::static_pointer_cast<PetData>(shared_from_this()));
    return &pet;
}

const PetSkinSetting* PetData::ChooseDefaultSkin() const {
    return Setting->HasRandomSkin ? Utils::ArrayUtils::RandomOrDefault(Setting->RandomSkins) : Setting->DefaultSkin;
}

}  // namespace Gameplay
