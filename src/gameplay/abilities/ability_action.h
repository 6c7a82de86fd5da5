#pragma once

#include "engine/assets/reflect.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "gameplay/abilities/ability_data.h"

namespace Gameplay {

enum class EAbilityTarget {
    Self = 0,
    FirstTarget = 1,  ///< The nearest.
    LastTarget = 2,
    AllTargets = 3,
    Attacker = 4,
    RandomTarget = 5,
    Fighter = 6,
    PreviousTarget = 7,  ///< Of whichever action ran last.
    Everyone = 8,
};

/// One thing that an ability does, and to whom. An action that ignores its target still runs once for each.
struct AbilityAction {
    REFLECT_STRUCT(AbilityAction);

    bool Enabled = false;  ///< Set by the action's mere presence in content.
    EAbilityTarget Target = EAbilityTarget::Self;
    bool TargetFriendlies = false;
    bool SkipUntargetablePets = false;  ///< Only with several targets.
    bool ExcludeSelf = false;           ///< Only with several targets.

    AbilityAction() = default;
    explicit AbilityAction(EAbilityTarget defaultTarget) : Target(defaultTarget) {}
    virtual ~AbilityAction() = default;

    /// Chooses the targets and acts on one after the other. `data` must outlive the task.
    Engine::Task Execute(AbilityData& data) const;

    bool TargetsOthers() const { return Enabled && Target != EAbilityTarget::Self; }
    /// Whether `SkipUntargetablePets` can matter: only where pets may be among the candidates.
    bool ShowPetToggle() const { return Target == EAbilityTarget::Everyone || TargetFriendlies; }
    /// Whether `TargetFriendlies` can matter: only for the kinds that choose among candidates.
    bool ShowFriendToggle() const {
        return Target == EAbilityTarget::FirstTarget || Target == EAbilityTarget::LastTarget ||
               Target == EAbilityTarget::AllTargets || Target == EAbilityTarget::RandomTarget;
    }

    void AfterLoad() { Enabled = true; }

protected:
    /// For actions that can be written as nothing but their amount, such as `Block: 5`.
    static bool LoadBareAmount(std::shared_ptr<CalculatedValue>& amount, const Engine::ContentNode& node,
                               Engine::Loader& loader);

    virtual Engine::Ref<Combatant> ChooseBestTarget(AbilityData& data, CombatantList possibleTargets) const;
    /// The effect on `data.Target`, which exists when the task starts.
    virtual Engine::Task ExecuteAction(AbilityData& data) const = 0;
    /// A harmful action does not strike back at a pet that cannot be targeted.
    virtual bool IsHarmful() const { return false; }

private:
    Engine::Task ExecuteOn(AbilityData& data, Engine::Ref<Combatant> target) const;
    bool PassesOver(const AbilityData& data, const Engine::Ref<Combatant>& candidate) const;
};

}  // namespace Gameplay
