#pragma once

namespace Gameplay {

enum class EStatusEffectType { Buff = 0, Debuff = 1 };

/// The passive rule that a status effect stands for.
enum class ESpecialStatusEffect {
    None = 0,
    ReduceIncomingDamageTo1 = 1,
    ReflectAttack = 2,  ///< Turns back a direct hit or a status effect, and loses 1 for it.
    BlockNotReset = 3,  ///< Only enemies heed it.
    AvoidAttack = 4,    ///< Avoids a direct hit or a status effect, and loses 1 for it.
    IncreaseMissChance = 5,
    ReduceDamageDealt = 6,
    IncreaseDamageTaken = 7,
    IncreaseDamageDealt = 8,
    IncreaseAttackDamage = 9,
    IncreaseCritChance = 10,
    DecreaseAttackDamage = 11,
    ReflectAllAttacks = 12,
    IncreaseLuckyChance = 13,
};

}  // namespace Gameplay
