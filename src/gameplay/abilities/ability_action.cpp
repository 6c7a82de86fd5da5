/*
 * Turns an action's target setting into combatants and runs the action on them one at a time.
 * Execute gathers the candidates, then either visits each one that PassesOver lets through or acts
 * once on the pick of ChooseBestTarget. Both ways lead through ExecuteOn, which skips an empty
 * target and records the target in the context and in the statics of Ability. A later
 * PreviousTarget action reads it from there.
 */
#include "gameplay/abilities/ability_action.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/fields.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

bool IsUsedByFighter(const AbilityData& data) {
    return data.Source && data.Source->IsFighter();
}

bool IsUntargetable(const Engine::Ref<Combatant>& combatant) {
    return combatant && combatant->CannotBeTargetedByEnemies();
}

// Spikes widen to all targets only if the fighter is the user, the running status effect is a
// spikes one and the perk is owned.
bool SpikesHitEveryone(const AbilityData& data) {
    return IsUsedByFighter(data) && data.CurrentStatusEffect && data.CurrentStatusEffect->Setting->IsSpikes &&
           Game::HasSpecialPerk(ESpecialPerkEffect::SpikesDealAreaDamage);
}

CombatantList ListCandidates(const AbilityData& data, EAbilityTarget kind, bool friendlies) {
    // Everyone means friends first and then enemies, whatever TargetFriendlies says.
    CombatantList candidates = friendlies || kind == EAbilityTarget::Everyone ? data.Friends : data.Enemies;
    if (kind == EAbilityTarget::Everyone) {
        std::ranges::copy(data.Enemies, std::back_inserter(candidates));
    }
    // Combatants that no longer exist are dropped here, so that picking the first or last does not
    // land on an empty reference.
    std::erase_if(candidates, [](const auto& candidate) { return !candidate; });
    return candidates;
}

Engine::Ref<Combatant> PickEnd(const CombatantList& candidates, bool last) {
    if (candidates.empty()) {
        return {};
    }
    return last ? candidates.back() : candidates.front();
}

}  // namespace

FIELDS(AbilityAction) {
    FIELD(Target);
    FIELD(TargetFriendlies);
    FIELD(SkipUntargetablePets);
    FIELD(ExcludeSelf);
}

bool AbilityAction::LoadBareAmount(std::shared_ptr<CalculatedValue>& amount, const Engine::ContentNode& node,
                                   Engine::Loader& loader) {
    // A scalar such as 5, or any tagged node, is the amount itself. For anything else the answer
    // is false and nothing is loaded.
    const bool isAmount = node.IsScalar() || !node.Tag().empty();
    if (isAmount) {
        loader.Load(amount, node);
    }
    return isAmount;
}

Engine::Task AbilityAction::Execute(AbilityData& data) const {
    const EAbilityTarget kind = SpikesHitEveryone(data) ? EAbilityTarget::AllTargets : Target;
    // A separate list, so combatants that come or go while the action runs do not disturb the
    // loop.
    const CombatantList candidates = ListCandidates(data, kind, TargetFriendlies);
    if (kind == EAbilityTarget::AllTargets || kind == EAbilityTarget::Everyone) {
        for (const Engine::Ref<Combatant>& candidate : candidates) {
            // Tested right before each turn, because acting on an earlier candidate may have
            // destroyed this one or made it untargetable.
            if (!PassesOver(data, candidate)) {
                co_await ExecuteOn(data, candidate);
            }
        }
    } else {
        co_await ExecuteOn(data, ChooseBestTarget(data, candidates));
    }
}

Engine::Task AbilityAction::ExecuteOn(AbilityData& data, Engine::Ref<Combatant> target) const {
    data.Target = target;
    if (target) {
        Ability::_currentTarget = target;
        co_await ExecuteAction(data);
    }
    // An empty choice is recorded too, so a PreviousTarget action that follows finds nobody and
    // does nothing.
    Ability::_previousTarget = target;
}

bool AbilityAction::PassesOver(const AbilityData& data, const Engine::Ref<Combatant>& candidate) const {
    if (!candidate || (ExcludeSelf && candidate == data.Source)) {
        return true;
    }
    // Enemies pass over untargetable combatants in any case, other users only when the action asks
    // for it.
    return (data.SourceData->IsEnemy() || SkipUntargetablePets) && IsUntargetable(candidate);
}

Engine::Ref<Combatant> AbilityAction::ChooseBestTarget(AbilityData& data, CombatantList possibleTargets) const {
    // Removed before the pick, so an enemy facing an untargetable pet and then the fighter has the
    // fighter as its first target.
    if (data.SourceData->IsEnemy()) {
        std::erase_if(possibleTargets, IsUntargetable);
    }
    switch (Target) {
        // With candidates A, B and C this is A, or C when the fighter has the perk.
        case EAbilityTarget::FirstTarget:
            return PickEnd(possibleTargets,
                           IsUsedByFighter(data) && Game::HasSpecialPerk(ESpecialPerkEffect::AttackFarthestEnemy));
        case EAbilityTarget::LastTarget:
            return PickEnd(possibleTargets, true);
        case EAbilityTarget::Attacker:
            // An empty result makes ExecuteOn skip the action.
            return IsHarmful() && IsUntargetable(data.Attacker) ? Engine::Ref<Combatant>() : data.Attacker;
        case EAbilityTarget::RandomTarget:
            return Utils::ArrayUtils::RandomItem(possibleTargets, *data.RandomGenerator);
        case EAbilityTarget::Fighter:
            return Game::Instance->Dungeon->Fighter;
        case EAbilityTarget::PreviousTarget: {
            const Engine::Ref<Combatant> previous = Ability::GetPreviousTarget();
            return previous && !previous->IsDead() ? previous : Engine::Ref<Combatant>();
        }
        // Self ends up here. Execute deals with AllTargets and Everyone before it would ask for a
        // single target.
        default:
            return data.Source;
    }
}

}  // namespace Gameplay
