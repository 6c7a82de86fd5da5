#pragma once

#include <vector>

#include "engine/assets/reflect.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/abilities/perk_ability_target.h"

namespace Gameplay {

/// How a perk, a pet or a debt level reacts to an event of a fight.
struct PerkAbilityTrigger {
    REFLECT_STRUCT(PerkAbilityTrigger);

    AbilityTriggerType Trigger = AbilityTriggerType::OnTurnStart;
    EPerkAbilityTarget Target = EPerkAbilityTarget::Fighter;  ///< Whose event it is, and who uses the abilities.
    std::vector<Ability> Abilities;
};

}  // namespace Gameplay
