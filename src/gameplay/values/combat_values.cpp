/*
 * Turns the state of a fight into numbers for expression trees: health, block, status effects,
 * enemies and the figures of the last attack. Some nodes read the combatant handed to GetValue,
 * others go to the running game through Game::Instance, and some choose between the two by their
 * flags. The fields filled from content decide which figure is read. None of them uses the owner's
 * base values; FighterBaseValue looks in the fighter's list instead.
 */
#include "gameplay/values/combat_values.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"

namespace Gameplay {

namespace {

// Needs a live Game whose Data is set, since it returns a reference and has no way to report that
// there is no run.
const GameData& Run() {
    return *Game::Instance->Data;
}

// Turns an empty reference into null, so that callers have a single case to test for.
const CombatantData* DataOf(Engine::Ref<Combatant> combatant) {
    return combatant ? combatant->Data.get() : nullptr;
}

/// Null when there is no such combatant.
const CombatantData* FindTarget(EEvaluationTarget target) {
    const auto& enemies = Game::Instance->Dungeon->Enemies;
    switch (target) {
        case EEvaluationTarget::Player:
            return Run().Fighter.get();
        case EEvaluationTarget::FirstEnemy:
            // The list runs from the far end toward the fighter. With enemies A, B, C the first
            // enemy is C and the last is A; with a single enemy both targets name the same one.
            return enemies.empty() ? nullptr : DataOf(enemies.back());
        case EEvaluationTarget::LastEnemy:
            return enemies.empty() ? nullptr : DataOf(enemies.front());
        case EEvaluationTarget::PreviousTarget:
            return DataOf(Ability::GetPreviousTarget());
        case EEvaluationTarget::CurrentTarget:
            return DataOf(Ability::GetCurrentTarget());
    }
    return nullptr;
}

}  // namespace

FIELDS(FighterBaseValue) {
    fields.Positional();
    FIELD(ValueName).Required();
}

FIELDS(CombatantStat) {
    fields.Positional();
    FIELD(Stat).Required();
    FIELD(TakeFighterStat);
}

FIELDS(PlayerStat) {
    fields.Positional();
    FIELD(Stat).Required();
}

FIELDS(PlayerPerkEffectCount) {
    fields.Positional();
    FIELD(PerkEffect).Required();
}

FIELDS(StatusEffectCount) {
    fields.Positional();
    FIELD(StatusEffect).Required();
    FIELD(DifferentTarget);
    FIELD(Target);
}

// Writing `Target` is what redirects the count. Without it the flag stays false and the default
// `Player` in Target is ignored, so the count is for the combatant being evaluated.
bool StatusEffectCount::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    DifferentTarget = node.Find("Target") != nullptr;
    return false;
}

FIELDS(EnemyCount) {
    FIELD(OnlyCountEnemiesWithEffect);
    FIELD(StatusEffect);
}

// Naming a status effect turns the filter on; otherwise every enemy present is counted.
bool EnemyCount::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    OnlyCountEnemiesWithEffect = node.Find("StatusEffect") != nullptr;
    return false;
}

FIELDS(LastIncomingAbilityStats) {
    fields.Positional();
    FIELD(Stat).Required();
}

double FighterBaseValue::GetValue(const CombatantData* data, const std::vector<BaseValue>& /*baseValues*/) const {
    // A temporary ItemBaseValue reuses the lookup by name, including its 0 for a missing name, but
    // on the fighter's list and not on the one passed in.
    return ItemBaseValue(ValueName).GetValue(data, Run().Fighter->BaseValues);
}

double CombatantStat::GetValue(const CombatantData* data, const std::vector<BaseValue>& /*baseValues*/) const {
    // `data` is dereferenced only when TakeFighterStat is false, so in that case the caller must
    // supply a combatant.
    const CombatantData& subject = TakeFighterStat ? *Run().Fighter : *data;
    switch (Stat) {
        case ECombatantStats::Block:
            return subject.Block;
        case ECombatantStats::Strength:
            return subject.Strength;
        case ECombatantStats::MaxHealth:
            // Rounding up keeps a sliver of health from reading as none: 0.3 gives 1, and 12.2
            // gives 13. Block and strength are returned as they are.
            return std::ceil(subject.MaxHealth);
        case ECombatantStats::CurrentHealth:
            return std::ceil(subject.Health);
    }
    return 0.0;
}

double PlayerStat::GetValue(const CombatantData* data, const std::vector<BaseValue>& /*baseValues*/) const {
    // The cast also yields null for a null `data`, so an enemy and no combatant at all both end in
    // 0.
    const auto* fighter = dynamic_cast<const FighterData*>(data);
    if (!fighter) {
        return 0.0;
    }
    switch (Stat) {
        case EPlayerStat::MaxRetainedBlock:
            return fighter->RetainedBlock;
        case EPlayerStat::MaxRetainedDodge:
            return fighter->RetainedDodge;
        case EPlayerStat::CriticalHitChance:
            // From here on the figures belong to the run and not to the fighter's data; the cast
            // above only decides whether the asker may have them.
            return Run().CriticalChance;
        case EPlayerStat::CriticalHitDamage:
            return Run().CriticalDamageMultiplier;
        case EPlayerStat::PetDamage:
            return Run().PetDamageMultiplier;
        case EPlayerStat::SpikeDamageIncrease:
            return Run().SpikeDamageIncrease;
    }
    return 0.0;
}

double PlayerPerkEffectCount::GetValue(const CombatantData* data, const std::vector<BaseValue>& /*baseValues*/) const {
    // `data` serves only as a gate. The count itself comes from the game and not from that
    // combatant.
    return dynamic_cast<const FighterData*>(data) ? Game::GetSpecialPerkCount(PerkEffect) : 0;
}

double StatusEffectCount::GetValue(const CombatantData* data, const std::vector<BaseValue>& /*baseValues*/) const {
    const CombatantData* other = DifferentTarget ? FindTarget(Target) : nullptr;
    // A target that cannot be found falls back to the combatant itself and not to 0. With `Target:
    // FirstEnemy` and no enemies left, the stacks on `data` are counted.
    const CombatantData* subject = other ? other : data;
    return subject ? subject->GetStatusEffectCount(StatusEffect) : 0.0;
}

double EnemyCount::GetValue(const CombatantData* /*data*/, const std::vector<BaseValue>& /*baseValues*/) const {
    // Outside a dungeon there is no list to walk, so the count is 0.
    if (!Game::Instance->Dungeon) {
        return 0.0;
    }
    return static_cast<double>(
        std::ranges::count_if(Game::Instance->Dungeon->Enemies, [this](Engine::Ref<Enemy> enemy) {
            // The order matters: empty references are dropped before Data is read, and
            // StatusEffect is looked up only when the filter is on, so it may stay null otherwise.
            return enemy && (!OnlyCountEnemiesWithEffect || enemy->Data->FindStatusEffect(StatusEffect));
        }));
}

double LastIncomingAbilityStats::GetValue(const CombatantData* data,
                                          const std::vector<BaseValue>& /*baseValues*/) const {
    using enum EIncomingAbilityStat;
    // Requires a combatant. One record holds both what it received and what it dealt, so Stat also
    // chooses the direction.
    const AttackData& last = data->LastAttack;
    switch (Stat) {
        case TotalIncomingDamage:
            return last.TotalIncomingDamage;
        case HealthDamage:
            return last.IncomingHealthDamage;
        case BlockedDamage:
            return last.BlockedDamage;
        case IncomingHeal:
            return last.IncomingHeal;
        case BlockIncrease:
            return last.BlockIncrease;
        case StrengthIncrease:
            return last.StrengthIncrease;
        case CriticalHealthDamage:
            return last.IncomingCriticalHealthDamage;
        case TotalOutgoingDamage:
            return last.TotalOutgoingDamage;
        case OutgoingCriticalHealthDamage:
            return last.OutgoingCriticalHealthDamage;
        case OutgoingHealthDamage:
            return last.OutgoingHealthDamage;
        case OutgoingHeal:
            return last.OutgoingHeal;
        case TotalDodgedDamage:
            return last.TotalDodgedDamage;
        case CoinsAdded:
            // Coins are kept by the run, so this figure is the same whichever combatant asks.
            return Run().CoinsAdded;
        case CoinsRemoved:
            return Run().CoinsRemoved;
        case EnemyKilled:
            // Given as 1 or 0 so that a tree can multiply by it or compare it.
            return last.HasKilledEnemy ? 1.0 : 0.0;
        case CoinsCollected:
            break;
    }
    return 0.0;
}

}  // namespace Gameplay
