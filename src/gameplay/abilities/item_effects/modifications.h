#pragma once

#include <memory>
#include <vector>

#include "engine/assets/reflect.h"
#include "gameplay/values/calculated_value.h"

namespace Engine {
class PhysicsMaterial;
}

namespace Gameplay {

/// One way in which an item effect changes its item.
class Modification : public Engine::Record {
    REFLECT(Modification, Engine::Record);
};

/// A modification that adds to one of the item's numbers, or multiplies it.
class AmountModification : public Modification {
    REFLECT(AmountModification, Modification);

public:
    std::shared_ptr<CalculatedValue> Amount = MakeNumber();
    bool Multiply = false;

protected:
    double Modify(double number, const CombatantData* combatant, const std::vector<BaseValue>& baseValues) const;
};

class IncreaseDamage final : public AmountModification {
    REFLECT(IncreaseDamage, AmountModification);

public:
    double CalculateDamage(double damage, const CombatantData* combatant,
                           const std::vector<BaseValue>& baseValues) const;
};

class IncreaseBlock final : public AmountModification {
    REFLECT(IncreaseBlock, AmountModification);

public:
    double CalculateBlock(double block, const CombatantData* combatant, const std::vector<BaseValue>& baseValues) const;
};

/// Changes how often the item is used once it is collected.
class IncreaseUseCount final : public AmountModification {
    REFLECT(IncreaseUseCount, AmountModification);

public:
    double CalculateUseCount(double useCount, const CombatantData* combatant,
                             const std::vector<BaseValue>& baseValues) const;
};

class IncreaseLuckyChance final : public AmountModification {
    REFLECT(IncreaseLuckyChance, AmountModification);

public:
    int CalculateLuckyChance(int chance, const CombatantData* combatant,
                             const std::vector<BaseValue>& baseValues) const;
};

/// Deals a share of the item's damage to each friend of its target as well.
class SpreadDamage final : public Modification {
    REFLECT(SpreadDamage, Modification);

public:
    std::shared_ptr<CalculatedValue> Multiplier = MakeNumber();

    double CalculateAOEDamage(double damage, const CombatantData* combatant,
                              const std::vector<BaseValue>& baseValues) const;
};

class ChangeItemSize final : public Modification {
    REFLECT(ChangeItemSize, Modification);

public:
    std::shared_ptr<CalculatedValue> Size = MakeNumber();  ///< A factor.
};

class ChangePhysicsMaterial final : public Modification {
    REFLECT(ChangePhysicsMaterial, Modification);

public:
    const Engine::PhysicsMaterial* NewMaterial = nullptr;
};

/// Makes the item jump about.
class HauntItem final : public Modification {
    REFLECT(HauntItem, Modification);

public:
    std::shared_ptr<CalculatedValue> MinHauntForce = MakeNumber();
    std::shared_ptr<CalculatedValue> MaxHauntForce = MakeNumber();
    std::shared_ptr<CalculatedValue> MinDelay = MakeNumber();
    std::shared_ptr<CalculatedValue> MaxDelay = MakeNumber();
};

}  // namespace Gameplay
