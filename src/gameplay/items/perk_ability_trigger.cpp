/*
 * Reads a trigger from content, which must name its event and abilities.
 */
#include "gameplay/items/perk_ability_trigger.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(PerkAbilityTrigger) {
    FIELD(Trigger).Required();
    FIELD(Target);
    FIELD(Abilities).Required();
}

}  // namespace Gameplay
