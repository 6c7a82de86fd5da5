/*
 * Binds the members of SpecialPerkEffect to the asset field reader. The kind of effect is the one
 * entry marked as required; the parameters may be left out and then keep the defaults set in the
 * struct. Both setting headers are included here because the struct's own header just
 * forward-declares those types.
 */
#include "gameplay/items/special_perk_effect.h"

#include "engine/assets/fields.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/liquid_setting.h"

namespace Gameplay {

FIELDS(SpecialPerkEffect) {
    // With positional fields the order of the entries below carries meaning, so moving or
    // inserting one changes how existing content is read.
    fields.Positional();
    FIELD(SpecialEffect).Required();
    FIELD(MagnetismIncrease);
    FIELD(PriceReduction);
    FIELD(CritChanceIncrease);
    FIELD(CritDamageIncrease);
    FIELD(MaxHpIncrease);
    FIELD(EnemyHpDecreasePercentage);
    FIELD(CapacityIncrease);
    FIELD(FluffIncrease);
    FIELD(RetainedBlockAmount);
    FIELD(ClawTimer);
    FIELD(CurrencyMultiplier);
    FIELD(MinimumWaterLevel);
    FIELD(PetDamageMultiplier);
    FIELD(DamageMultiplier);
    FIELD(BlockMultiplier);
    FIELD(RewardClawIncrease);
    FIELD(UpgradeChance);
    FIELD(PerkChoiceCountIncrease);
    FIELD(RetainedDodgeAmount);
    FIELD(IncreasePoisonAmount);
    FIELD(IncreaseEtherealStayChance);
    FIELD(FrostDamageIncrease);
    FIELD(FortuneIncrease);
    FIELD(LuckyChanceIncrease);
    FIELD(RareDropChanceIncrease);
    FIELD(SpikeDamageIncrease);
    FIELD(EnemyDamageIncrease);
    FIELD(EnemyHealthIncrease);
    FIELD(PropellerTimeIncrease);
    FIELD(DuplicationChance);
    FIELD(HealingReduction);
    FIELD(ItemsToBeConsumed);
    FIELD(RewardRoomClaw);
    FIELD(RewardRoomLiquid);
    FIELD(ClawReplacement);
}

}  // namespace Gameplay
