/*
 * Runs the enabled actions of an ability one after another and picks the single sound that stands
 * for it. Actions fixes the running order, and Use walks that list with one AbilityData, so what
 * an action writes there is seen by those after it. The two static targets are shared by all
 * abilities and are written by AbilityAction as it acts.
 */
#include "gameplay/abilities/ability.h"

#include "engine/assets/fields.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

// The first match wins, so an ability that both hits others and blocks sounds like an attack. One
// that only hurts its user yields null.
const Platforms::SoundEffectSetting* ChooseSound(const Ability& ability, const Platforms::AudioSettings& sounds) {
    if (ability.Damage.TargetsOthers()) {
        return sounds.AttackSound;
    }
    // Multiplying block does not count as gaining it; if nothing else matches, such an ability
    // gets the buff sound.
    if (ability.Block.Enabled && !ability.Block.Multiply) {
        return sounds.IncreaseBlockSound;
    }
    if (ability.ApplyStatusEffect.IsDebuff()) {
        return sounds.DebuffSound;
    }
    if (ability.Heal.Enabled) {
        return sounds.HealSound;
    }
    // Whoever hurts themselves is heard by their flinch.
    return ability.Damage.Enabled ? nullptr : sounds.BuffSound;
}

}  // namespace

Engine::Ref<Combatant> Ability::_previousTarget;
Engine::Ref<Combatant> Ability::_currentTarget;

FIELDS(Ability) {
    FIELD(DoNotMirror);
    FIELD(Damage);
    FIELD(Block);
    FIELD(Strength);
    FIELD(Heal);
    FIELD(ApplyStatusEffect);
    FIELD(RemoveStatusEffect);
    FIELD(AddItem);
    FIELD(DestroyItems);
    FIELD(ChangeWater);
    FIELD(GiveCurrency);
    FIELD(SpendCurrency);
    FIELD(ApplyEffect);
    FIELD(ChangeClaw);
    FIELD(ChangeBaseValue);
    FIELD(ReplaceItems);
    FIELD(SpawnPet);
    FIELD(SpawnEnemy);
    FIELD(StealItem);
    FIELD(AddClaw);
    FIELD(Kill);
    FIELD(ClawItems);
    FIELD(TransmuteItems);
}

// A new action must be added here as well as to the fields, or it would load but never run. The
// array size has to match the list exactly: a larger one leaves null pointers at the end, which
// Use would dereference.
std::array<const AbilityAction*, 22> Ability::Actions() const {
    return {&Damage,
            &Block,
            &Strength,
            &Heal,
            &ApplyStatusEffect,
            &RemoveStatusEffect,
            &AddItem,
            &DestroyItems,
            &ChangeWater,
            &GiveCurrency,
            &SpendCurrency,
            &ApplyEffect,
            &ChangeClaw,
            &ChangeBaseValue,
            &ReplaceItems,
            &SpawnPet,
            &SpawnEnemy,
            &StealItem,
            &AddClaw,
            &Kill,
            &ClawItems,
            &TransmuteItems};
}

// The context is taken by value, so it lives in the coroutine for as long as the actions refer to
// it. The ability itself is not copied and must outlive the task.
Engine::Task Ability::Use(AbilityData data) const {
    for (const AbilityAction* action : Actions()) {
        if (action->Enabled) {
            co_await action->Execute(data);
        }
    }
}

void Ability::PlaySoundEffect(const Engine::Ref<Combatant>& source) const {
    // The user may be gone by now, and there is then no position to play at.
    if (source) {
        const Platforms::AudioSettings& sounds = *Platforms::Runtime::Configuration->AudioSettings;
        Platforms::AudioSystem::PlaySoundEffect(ChooseSound(*this, sounds), source->Owner().Position());
    }
}

Engine::Ref<Combatant> Ability::GetPreviousTarget() {
    return _previousTarget;
}

Engine::Ref<Combatant> Ability::GetCurrentTarget() {
    return _currentTarget;
}

}  // namespace Gameplay
