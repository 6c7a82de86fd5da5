#pragma once

#include <memory>
#include <vector>

#include "gameplay/abilities/ability_action.h"
#include "gameplay/enemies/enemy_difficulty.h"
#include "gameplay/values/calculated_value.h"

namespace Gameplay {

class EnemySetting;
class Pet;
class PetSetting;
class StatusEffectSetting;

/// Calls pets to the fighter's side. When every spot is taken, the last pet that is not permanent makes room.
struct SpawnPetAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(SpawnPetAction);

    const PetSetting* Pet = nullptr;
    bool DontSpawnIfAlreadyHere = false;
    bool IsPermanent = false;
    bool HasStartEffect = false;
    const StatusEffectSetting* StartBuff = nullptr;
    std::shared_ptr<CalculatedValue> BuffAmount = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> Amount = MakeNumber(1.0f);

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;

    Engine::Ref<Gameplay::Pet> PlacePet(AbilityData& data) const;
};

/// Calls an enemy to the first free spawn point, if there is one.
struct SpawnEnemyAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(SpawnEnemyAction);

    bool RandomFromDifficulty = false;  ///< Any enemy up to `MaxDifficulty`, in place of `PossibleEnemies`.
    EEnemyDifficulty MaxDifficulty = EEnemyDifficulty::Easy;
    std::vector<const EnemySetting*> PossibleEnemies;
    bool HasStartEffect = false;
    const StatusEffectSetting* StartBuff = nullptr;
    bool AlwaysShowBuff = false;
    std::shared_ptr<CalculatedValue> BuffAmount = MakeItemBaseValue();

    void Validate(Engine::Validation& check) const;

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;

    const EnemySetting* ChooseEnemy(AbilityData& data) const;
};

struct KillAction final : AbilityAction {
    using Super = AbilityAction;
    REFLECT_STRUCT(KillAction);

    bool Vanish = false;  ///< The target leaves without dying, and pays nothing.

    KillAction() : AbilityAction(EAbilityTarget::FirstTarget) {}

private:
    Engine::Task ExecuteAction(AbilityData& data) const override;
};

}  // namespace Gameplay
