#pragma once

#include <memory>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

class ClawSetting;
class LiquidSetting;

struct SetWaterLevel final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(SetWaterLevel);

    bool ChangeLiquid = false;
    bool OnlyChangeIfEmpty = false;
    const LiquidSetting* Liquid = nullptr;
    bool ChangeLevel = false;
    std::shared_ptr<CalculatedValue> Level = MakeItemBaseValue();  ///< From 0, empty, to 1, full.

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// Swaps the first claw of the player's next turn.
struct ReplaceClaw final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(ReplaceClaw);

    const ClawSetting* Claw = nullptr;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// One more claw next turn for the fighter; for anyone else, the claw of the next enemy grab.
struct AddClawSetting final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(AddClawSetting);

    const ClawSetting* Claw = nullptr;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

/// An enemy grabs from the machine and uses what it gets.
struct ClawItemsAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(ClawItemsAction);

    const ClawSetting* EnemyClaw = nullptr;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

}  // namespace Gameplay
