/*
 * Loads and checks the kinds of status effect, and answers what the display needs to know about
 * them. `Validate` demands an icon in the cases where `ShouldShow` can say yes, so the two
 * conditions must change together.
 */
#include "gameplay/abilities/status_effects/status_effect_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/combatants/combatant_data.h"
#include "gameplay/text/text_links.h"

namespace Gameplay {

// If `RequiresMultipleTriggersToRemove` is set but `TriggerCount` is left at 0, the first reaction
// already meets the count.
FIELDS(AbilityTrigger) {
    FIELD(ReduceAmountOnTrigger);
    FIELD(ReduceAmount);
    FIELD(RemoveOnTrigger);
    FIELD(RequiresMultipleTriggersToRemove);
    FIELD(TriggerCount);
    FIELD(DisplayEffectImage);
    FIELD(Trigger).Required();
    FIELD(Abilities);
}

FIELDS(StatusEffectSetting) {
    FIELD(Name);
    FIELD(Description);
    FIELD(Type);
    FIELD(IsHidden);
    FIELD(ShowOnEnemy);
    FIELD(IsPoison);
    FIELD(IsFrost);
    FIELD(IsFire);
    FIELD(IsSpikes);
    FIELD(Icon);
    FIELD(TextColor);
    FIELD(HasBackgroundAnimation);
    FIELD(BackgroundAnimation);
    FIELD(CanBeUsedAsRandomBuff);
    FIELD(DontTargetAsRandomBuff);
    FIELD(CanBeStacked);
    FIELD(CanOnlyBeOneEffect);
    FIELD(BaseValues);
    FIELD(Abilities);
    FIELD(SpecialEffect);
    FIELD(MissChance);
    FIELD(DamageReductionPercentage);
    FIELD(DamageTakenIncreasePercentage);
    FIELD(DamageDealtIncreasePercentage);
    FIELD(AbsoluteAttackDamageIncrease);
    FIELD(AbsoluteAttackDamageDecrease);
    FIELD(CritChanceIncrease);
    FIELD(LuckyChanceIncrease);
}

void StatusEffectSetting::Validate(Engine::Validation& check) const {
    // A hidden effect may go without an icon, unless `ShowOnEnemy` brings it back into view.
    check.Require(Icon || (IsHidden && !ShowOnEnemy), "Icon", "an effect that is shown needs one");
    check.Require(!HasBackgroundAnimation || (BackgroundAnimation.IsSet() && BackgroundAnimation.EnemySprite),
                  "BackgroundAnimation", "needs a movement and a picture");
}

// Fills in base values only; `StatusEffectData::GetDescription` adds the amount of a stack.
std::string StatusEffectSetting::GetDescription() const {
    std::string text = Description.ToString();
    TextLinks::ApplyBaseValueParameters(text, BaseValues);
    return text;
}

// `owner` may be null, and a hidden effect then stays hidden.
bool StatusEffectSetting::ShouldShow(const CombatantData* owner) const {
    return !IsHidden || (ShowOnEnemy && owner && owner->IsEnemy());
}

}  // namespace Gameplay
