/*
 * Does the arithmetic of item modifications and lists their fields for content. The `Increase`
 * classes each offer a method for one number of the item and pass it to the shared `Modify`;
 * spreading damage has its own formula. Changes of size, physics material and haunting have no
 * calculation here and only carry values for others to read.
 */
#include "gameplay/abilities/item_effects/modifications.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics_settings.h"

namespace Gameplay {

FIELDS(Modification) {}

FIELDS(AmountModification) {
    FIELD(Amount).Required();
    FIELD(Multiply);
}

// With a number of 10 and an amount of 3, the result is 13, or 30 with `Multiply`. A negative
// amount lowers the number when adding; nothing is clamped or rounded here.
double AmountModification::Modify(double number, const CombatantData* combatant,
                                  const std::vector<BaseValue>& baseValues) const {
    const double amount = Amount->GetValue(combatant, baseValues);
    return Multiply ? number * amount : number + amount;
}

// Empty because `Amount` and `Multiply` are listed by the base class.
FIELDS(IncreaseDamage) {}

double IncreaseDamage::CalculateDamage(double damage, const CombatantData* combatant,
                                       const std::vector<BaseValue>& baseValues) const {
    return Modify(damage, combatant, baseValues);
}

FIELDS(IncreaseBlock) {}

double IncreaseBlock::CalculateBlock(double block, const CombatantData* combatant,
                                     const std::vector<BaseValue>& baseValues) const {
    return Modify(block, combatant, baseValues);
}

FIELDS(IncreaseUseCount) {}

double IncreaseUseCount::CalculateUseCount(double useCount, const CombatantData* combatant,
                                           const std::vector<BaseValue>& baseValues) const {
    return Modify(useCount, combatant, baseValues);
}

FIELDS(IncreaseLuckyChance) {}

int IncreaseLuckyChance::CalculateLuckyChance(int chance, const CombatantData* combatant,
                                              const std::vector<BaseValue>& baseValues) const {
    // Worked out as a double and made whole only at the end, so a factor such as 1.5 keeps its
    // fraction: 10 becomes 15.
    return Engine::ToInt(Modify(chance, combatant, baseValues));
}

FIELDS(SpreadDamage) {
    FIELD(Multiplier).Required();
}

double SpreadDamage::CalculateAOEDamage(double damage, const CombatantData* combatant,
                                        const std::vector<BaseValue>& baseValues) const {
    // Returns only the share and not the damage plus the share: a multiplier of 0.5 on 12 gives 6.
    return Multiplier->GetValue(combatant, baseValues) * damage;
}

FIELDS(ChangeItemSize) {
    FIELD(Size).Required();
}

FIELDS(ChangePhysicsMaterial) {
    FIELD(NewMaterial).Required();
}

// None of these is marked as required, so content may leave some out and keep the defaults.
FIELDS(HauntItem) {
    FIELD(MinHauntForce);
    FIELD(MaxHauntForce);
    FIELD(MinDelay);
    FIELD(MaxDelay);
}

}  // namespace Gameplay
