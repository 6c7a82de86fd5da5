#pragma once

#include <memory>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

struct IncreaseBlockSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(IncreaseBlockSetting);

    std::shared_ptr<CalculatedValue> BlockAmount = MakeItemBaseValue();
    bool Multiply = false;  ///< Scales the target's block in place of adding to it.

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

struct IncreaseStrengthSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(IncreaseStrengthSetting);

    std::shared_ptr<CalculatedValue> StrengthAmount = MakeItemBaseValue();
    bool Multiply = false;  ///< Scales the target's strength in place of adding to it.

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// Every single `Target` other than `Self` means the most wounded candidate.
struct HealSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(HealSetting);

    std::shared_ptr<CalculatedValue> HealAmount = MakeItemBaseValue();
    bool NoCriticalHealingAllowed = false;

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);

private:
    Engine::Ref<Combatant> ChooseBestTarget(AbilityData& data, CombatantList possibleTargets) const override;
    Engine::Task ExecuteAction(AbilityData& data) const override;

    bool RollCritical(AbilityData& data) const;
};

}  // namespace Gameplay
