/*
 * Declares the loadable fields of a fighter's skin and of the pet skins that go with it, and picks
 * the skin a pet wears.
 */
#include "gameplay/fighters/skin_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/pets/pet_setting.h"
#include "utils/array_utils.h"

namespace Gameplay {

FIELDS(PetSkinReference) {
    FIELD(Pet).Required();
    FIELD(PetSkin);
    FIELD(HasRandomSkins);
    FIELD(RandomSkins);
}

const PetSkinSetting* PetSkinReference::GetSkin(Engine::Random& rnd) const {
    // HasRandomSkins makes PetSkin irrelevant. `rnd` is used only in the random case, so a fixed
    // skin leaves its sequence unchanged; that skin may be null, as it is not required.
    return HasRandomSkins ? Utils::ArrayUtils::RandomItem(RandomSkins, rnd) : PetSkin;
}

FIELDS(SkinSetting) {
    FIELD(Fighter).Required();
    FIELD(SkinItem);
    FIELD(IsUnlockedInGame);
    FIELD(RequiresCode);
    FIELD(Code);
    FIELD(UnlockByFollowingSteamGroup);
    FIELD(SteamGroupID);
    FIELD(PetSkins);
    FIELD(MapSprite);
    FIELD(BackpackSprite);
    FIELD(PerkSprite);
    FIELD(DefaultSprite).Required();
    FIELD(IdleAnimation).Required();
    FIELD(PerformAbilityAnimation).Required();
    FIELD(AttackAnimation).Required();
    FIELD(GetHitAnimation).Required();
    FIELD(DeathAnimation).Required();
}

}  // namespace Gameplay
