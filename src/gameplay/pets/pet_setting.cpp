/*
 * Loads the skins and kinds of pets from assets, checks the kinds, and makes the starting data for
 * a pet in a fight. The setting itself stays constant, while `GenerateData` gives each pet its own
 * values and a plain pointer back to the setting, which therefore has to outlive that data.
 * Descriptions can be filled in with or without such data.
 */
#include "gameplay/pets/pet_setting.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/pets/pet_data.h"
#include "gameplay/text/text_links.h"
#include "platforms/audio/sound_effect_setting.h"

namespace Gameplay {

FIELDS(PetSkinSetting) {
    FIELD(DefaultSprite).Required();
    FIELD(IdleAnimation).Required();
    FIELD(PerformAbilityAnimation);
    FIELD(AttackAnimation);
    FIELD(GetHitAnimation);
    FIELD(DeathAnimation);
    FIELD(VanishAnimation);
}

FIELDS(PetSetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(AttackSound);
    FIELD(HitSound);
    FIELD(AppearSound);
    FIELD(TextColor);
    FIELD(DefaultSkin).Required();
    FIELD(HasRandomSkin);
    FIELD(RandomSkins);
    FIELD(BaseHealth).Required();
    FIELD(StartValues);
    FIELD(PetAbilities);
    FIELD(PetPerkEffects);
    FIELD(ConsumeItems);
    FIELD(ItemsToBeConsumed);
    FIELD(SynchronizeStrengthWithPlayer);
    FIELD(MirrorAllAbilities);
    FIELD(CannotBeTargetedByEnemies);
}

void PetSetting::Validate(Engine::Validation& check) const {
    // Any other kind of value needs a running game.
    if (dynamic_cast<const Number*>(BaseHealth.get()) || dynamic_cast<const ItemBaseValue*>(BaseHealth.get())) {
        // These two kinds of value can be worked out without a combatant, which is why null is
        // passed; the start values take the place of a live pet's values.
        check.Require(BaseHealth->GetValue(nullptr, StartValues) > 0.0, "BaseHealth", "must be above 0");
    }
    // An empty list matters only when `ChooseDefaultSkin` would draw from it.
    check.Require(!HasRandomSkin || !RandomSkins.empty(), "RandomSkins", "must not be empty");
    const auto isForPet = [](const PerkAbilityTrigger& entry) { return entry.Target == EPerkAbilityTarget::Pet; };
    check.Require(std::ranges::all_of(PetAbilities, isForPet), "PetAbilities", "each needs 'Target: Pet' to ever run");
}

std::shared_ptr<PetData> PetSetting::GenerateData() const {
    auto data = std::make_shared<PetData>();
    data->Setting = this;
    // The base values come first, since the health below is worked out from them.
    data->InitBaseValues(StartValues);
    // `BaseHealth` may read the pet's own health.
    data->Health = data->MaxHealth = 1.0;
    data->Health = data->MaxHealth = BaseHealth->GetValue(data.get(), data->BaseValues);
    return data;
}

std::string PetSetting::GetName() const {
    return Name.ToString();
}

std::string PetSetting::GetDescription(const PetData* data) const {
    std::string text = Description.ToString();
    TextLinks::ApplyBaseValueParameters(text, data ? data->BaseValues : StartValues);
    return text;
}

}  // namespace Gameplay
