#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "gameplay/values/base_value.h"

namespace Gameplay {

class CalculatedValue;
class Combatant;
class CombatantData;
class ItemEffectData;
class PickupItemData;
class StatusEffectData;

using CombatantList = std::vector<Engine::Ref<Combatant>>;

/// The context of one use of an ability, shared by all of its actions. `Combatant::PrepareAbility` makes one.
struct AbilityData {
    Engine::Ref<Combatant> Source;              ///< The user.
    std::shared_ptr<CombatantData> SourceData;  ///< The user's values, which outlive a user that dies on the way.
    Engine::Ref<Combatant> Target;              ///< Of the action now running.
    Engine::Ref<Combatant> Attacker;            ///< The other party of the event that is being reacted to.
    Engine::Ref<Combatant> StatusEffectSource;  ///< Who applied `CurrentStatusEffect`.
    std::shared_ptr<StatusEffectData> CurrentStatusEffect;
    /// What amounts read by name. It is the owner's own list, so a change to it lasts.
    std::shared_ptr<std::vector<BaseValue>> BaseValues = std::make_shared<std::vector<BaseValue>>();
    std::vector<std::shared_ptr<ItemEffectData>> Modifications;
    Engine::Random* RandomGenerator = nullptr;  ///< The caller's, which must outlast the use.
    double Multiplier = 1.0;
    CombatantList Enemies;
    CombatantList Friends;
    std::shared_ptr<PickupItemData> CurrentItem;

    /// Makes the amounts read the base values of `owner`, and keeps it alive for that long.
    template <typename Owner>
    void ReadValuesOf(const std::shared_ptr<Owner>& owner) {
        BaseValues = {owner, &owner->BaseValues};
    }

    /// Makes the amounts read the base values of `item`, modified by its item effects.
    void TakeItem(const std::shared_ptr<PickupItemData>& item);

    /// `value` for the user, without the multiplier.
    double Evaluate(const CalculatedValue& value) const;
};

}  // namespace Gameplay
