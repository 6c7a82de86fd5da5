/*
 * Resolves one hit in a fixed order: miss roll, attack events, reflecting or avoiding, damage
 * taken, block, health, wound events and death. The remaining damage is kept in one field, which
 * starts at the hit's raw amount, is scaled once and then shrinks by what the block absorbs. The
 * figures in both sides' LastAttack are written before the event that reports them, so that
 * reactions can read them. Those reactions may start further hits on the same victim, so health
 * and death are looked at again after each stage.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/combatants/combat_number_display.h"

namespace Gameplay {

using enum AbilityTriggerType;
using Platforms::AudioSystem;

/// Carries one hit from the swing to the wound. Each event on the way may change anything, and takes a frame.
class Combatant::HitResolver {
public:
    // A hit without an attacker gets throwaway values, so the outgoing figures can be written
    // without a check. An attacker on the victim's own side still raises attack events, but its
    // hit cannot be reflected or avoided.
    HitResolver(Combatant& victim, const Hit& hit, Engine::Random& rng)
        : _victim(victim),
          _values(*victim.Data),
          _hit(hit),
          _attackerValues(hit.Attacker ? hit.Attacker->Data : std::make_shared<CombatantData>()),
          _rng(rng),
          _isSelfHit(hit.Attacker.Get() == &victim),
          _isDirect(hit.TriggerAttackEffects && !_isSelfHit),
          _canBeFendedOff(hit.TriggerAttackEffects && victim.IsEnemyOf(hit.Attacker)),
          _damage(hit.Amount) {}

    Engine::Task Resolve() {
        // Rolled before the swing, so the events of the swing cannot change the outcome. A direct
        // attack raises them even if it misses.
        const bool misses = _victim.RollMiss(_hit.Attacker, _rng);
        if (_isDirect) {
            co_await Swing();
        }
        // The order saves stacks: a miss uses up none, and a reflected hit leaves the avoiding
        // stack alone.
        if (misses || (_canBeFendedOff && (co_await TryReflect() || co_await TryAvoid()))) {
            co_return;
        }
        if (_isDirect) {
            // Comes before Land, so stacks gained in this event already count for this hit.
            co_await RaiseOnAttacker(OnSuccessfulAttack);
        }
        Land();
        if (_values.Block > 0.0 && !_hit.IgnoreArmor) {
            co_await MeetBlock();
        }
        TakeHealth();
        // A fully blocked hit raises no health events.
        if (_damage > 0.0) {
            co_await Wound();
        }
        // An event in Wound may already have led to a second, deadly hit. That one has run Fall,
        // and the flag keeps the death from happening twice.
        if (_values.Health <= 0.0 && !_victim._alreadyDied) {
            co_await Fall();
        }
    }

private:
    Engine::Task Swing() {
        co_await RaiseOnVictim(OnGettingAttacked);
        // Only attacks on the fighter or a pet are announced to everyone.
        if (!_victim.IsEnemy()) {
            co_await ExecuteStatusEffectsOnAll(_victim.IsPet() ? OnPetGettingAttacked : OnPlayerGettingAttacked, _rng,
                                               _hit.Attacker);
        }
        co_await RaiseOnAttacker(OnAttack);
        if (_hit.IsCrit) {
            co_await RaiseOnAttacker(OnCriticalAttack);
        }
    }

    Engine::TaskOf<bool> TryReflect() {
        // The copy carries the raw amount, the crit and the armor rule. The new victim's own
        // percentages and block apply when it is attacked in turn.
        Hit reflection = _hit;
        reflection.Attacker = &_victim;
        const auto mirror = _values.FindStatusEffect(ESpecialStatusEffect::ReflectAllAttacks);
        // A mirror is not used up, so two of them would pass a hit back and forth forever. Once
        // mirrored, a hit can only be turned back by a ReflectAttack stack, which loses 1 each
        // time.
        if (mirror && !_hit.WasMirrored) {
            mirror->UpdateDisplay = true;
            reflection.WasMirrored = true;
            _victim.PlayGetHitEffect();
        } else if (const auto stack = _values.FindStatusEffect(ESpecialStatusEffect::ReflectAttack)) {
            stack->UpdateDisplay = true;
            co_await _victim.RemoveStatusEffect(stack->Setting, 1, _rng);
        } else {
            co_return false;
        }

        // Read after the wait above, during which the attacker may have gone.
        Engine::Ref<Combatant> target = _hit.Attacker;
        if (target && target->CannotBeTargetedByEnemies()) {
            target = _victim.Dungeon->Fighter;
            // Without attack effects the redirected hit cannot be reflected or avoided again.
            reflection.TriggerAttackEffects = false;
        }
        if (target) {
            co_await target->GetAttacked(reflection, _rng);
        }
        _victim.RecordForFighter(EStatisticType::TotalDamageReflected, _damage);
        co_return true;
    }

    Engine::TaskOf<bool> TryAvoid() {
        const auto stack = _values.FindStatusEffect(ESpecialStatusEffect::AvoidAttack);
        if (stack) {
            // Set before Dodge, whose event may ask for it.
            _values.LastAttack.TotalDodgedDamage = _damage;
            co_await _victim.Dodge(stack, _hit.Attacker, _rng);
            _victim.RecordForFighter(EStatisticType::TotalDamageAvoided, _damage);
        }
        co_return stack != nullptr;
    }

    void Land() {
        // Dividing last keeps whole numbers whole.
        _damage = _damage * (_values.CalculateDamageTakenPercentageIncreaseFromStatusEffects() + 100.0) / 100.0;
        // Applied after the percentages, so nothing raises the damage above 1 again. Smaller
        // damage stays as it is.
        if (_values.HasStatusEffect(ESpecialStatusEffect::ReduceIncomingDamageTo1)) {
            _damage = std::min(1.0, _damage);
        }
        if (ShowsEffects() && _damage > 0.0 && _victim.Exists()) {
            _victim.PlayGetHitEffect();
        }
        if (_victim.IsEnemy()) {
            Platforms::AchievementSystem::OnDealingDamage(_damage);
            Game::Instance->Data->Statistics.SetStat(EStatisticType::TotalAttackDamageDealt, _damage);
        }
        // Recorded before block, like the achievement and the statistic above.
        _values.LastAttack.TotalIncomingDamage = _damage;
        _attackerValues->LastAttack.TotalOutgoingDamage = _damage;
    }

    Engine::Task MeetBlock() {
        // A block of 5 against 8 damage is used up and lets 3 through. Against 3 damage, 2 of the
        // block remain.
        const double blocked = std::min(_values.Block, _damage);
        _values.Block -= blocked;
        _damage -= blocked;
        _values.LastAttack.BlockedDamage = blocked;
        _victim.ShowNumber(blocked, UI::ENumberType::Block);
        if (ShowsEffects()) {
            PlaySound(Platforms::Runtime::Configuration->AudioSettings->DamageBlockedSound);
        }
        // The damage is already reduced here, so block gained in this event only helps against
        // later hits.
        return RaiseOnVictim(OnBlock);
    }

    void TakeHealth() {
        // The remaining health is rounded up: 10 less 2.5 leaves 8, and 1 less 0.5 leaves 1.
        const double health = std::ceil(_values.Health - _damage);
        _attackerValues->LastAttack.HasKilledEnemy = health <= 0.0;
        // Once set it stays set, while the attacker's HasKilledEnemy is overwritten by each hit.
        _values.HasDied = _values.HasDied || health <= 0.0;
        _values.Health = Engine::Clamp(health, 0.0, _values.MaxHealth);
    }

    Engine::Task Wound() {
        // A killing blow is silent here and leaves the sound to Fall.
        if (ShowsEffects() && EnemyKind() && _values.Health > 0.0) {
            PlaySound(EnemyKind()->GetHitSound());
        }
        _victim.ShowNumber(_damage, _hit.IsCrit ? UI::ENumberType::CriticalDamage : UI::ENumberType::Damage);

        // Critical damage to oneself counts as ordinary damage in the figures.
        const double criticalDamage = _hit.IsCrit && !_isSelfHit ? _damage : 0.0;
        _values.LastAttack.IncomingHealthDamage = _damage;
        _values.LastAttack.IncomingCriticalHealthDamage = criticalDamage;
        if (_isSelfHit) {
            _victim.RecordForFighter(EStatisticType::TotalSelfDamageDealt, _damage);
            co_await RaiseOnVictim(OnDealingSelfDamage);
        } else {
            _attackerValues->LastAttack.OutgoingHealthDamage = _damage;
            _attackerValues->LastAttack.OutgoingCriticalHealthDamage = criticalDamage;
        }
        // Also raised for a hit on oneself, after OnDealingSelfDamage.
        co_await RaiseOnAttacker(OnDealingHealthDamage);
        co_await RaiseOnVictim(OnReceivingHealthDamage);
        if (_isDirect) {
            co_await RaiseOnVictim(OnReceivingHealthDamageFromDirectAttack);
        }
    }

    Engine::Task Fall() {
        _values.Health = 0.0;
        // Set before the event, so that hits from reactions to the death are refused by
        // GetAttacked.
        _victim._alreadyDied = true;
        if (EnemyKind()) {
            PlaySound(EnemyKind()->GetDeathSound());
        }
        co_await RaiseOnVictim(OnDeath);
        // Started and not awaited, so the attack goes on while the victim leaves the stage.
        _victim.StartTask(_victim.Die());
    }

    Engine::Task RaiseOnVictim(AbilityTriggerType trigger) {
        return _victim.ExecuteStatusEffects(trigger, _rng, _hit.Attacker);
    }

    Engine::Task RaiseOnAttacker(AbilityTriggerType trigger) { return RaiseOn(_hit.Attacker, trigger, _rng, &_victim); }

    /// Poison and the like make no one flinch.
    bool ShowsEffects() const { return _isDirect || _isSelfHit; }

    const EnemySetting* EnemyKind() const {
        // The cast relies on every enemy carrying EnemyData.
        return _victim.IsEnemy() ? static_cast<const EnemyData&>(_values).Setting : nullptr;
    }

    void PlaySound(const Platforms::SoundEffectSetting* sound) const {
        AudioSystem::PlaySoundEffect(sound, _victim.Owner().Position());
    }

    Combatant& _victim;
    CombatantData& _values;
    Hit _hit;
    // Shared ownership keeps the attacker's values alive even if the attacker is gone before the
    // hit ends.
    std::shared_ptr<CombatantData> _attackerValues;
    Engine::Random& _rng;
    // Members are set up in the order of declaration, and the next one is worked out from this, so
    // it has to stay first.
    bool _isSelfHit;
    bool _isDirect;
    bool _canBeFendedOff;
    double _damage;
};

Engine::Task Combatant::GetAttacked(Hit hit, Engine::Random& rng) {
    // The dead take no further hits, which also ends chains of reactions between combatants.
    if (!IsDead()) {
        HitResolver resolver(*this, hit, rng);
        co_await resolver.Resolve();
    }
}

bool Combatant::RollMiss(const Engine::Ref<Combatant>& attacker, Engine::Random& rng) const {
    // Also covers a missing attacker, whose values are read below.
    if (!IsEnemyOf(attacker)) {
        return false;
    }
    const double chance = attacker->Data->CalculateMissChanceFromStatusEffects();
    // A chance of 25 misses on a draw of 24 but not of 25. Without a chance no number is drawn, so
    // the random sequence does not move.
    return chance > 0.0 && chance > rng.Next(100);
}

Engine::Task Combatant::Dodge(std::shared_ptr<StatusEffectData> stack, Engine::Ref<Combatant> attacker,
                              Engine::Random& rng) {
    stack->UpdateDisplay = true;
    // Raised before the stack shrinks, so reactions still find it.
    co_await ExecuteStatusEffects(OnAttackDodged, rng, attacker);
    co_await RemoveStatusEffect(stack->Setting, 1, rng);
}

}  // namespace Gameplay
