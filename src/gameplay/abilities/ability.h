#pragma once

#include <array>

#include "gameplay/abilities/actions/cast_actions.h"
#include "gameplay/abilities/actions/damage_action.h"
#include "gameplay/abilities/actions/item_actions.h"
#include "gameplay/abilities/actions/machine_actions.h"
#include "gameplay/abilities/actions/stat_actions.h"
#include "gameplay/abilities/actions/status_effect_actions.h"
#include "gameplay/abilities/actions/value_actions.h"

namespace Gameplay {

/// The one effect that content is made of: items, perks, status effects, pets and enemies all hold abilities.
/// Whichever actions are enabled run once each, in the order of the fields here.
class Ability {
public:
    REFLECT_STRUCT(Ability);

    bool DoNotMirror = false;  ///< Pets that repeat the fighter's abilities leave this one out.

    DamageSetting Damage;
    IncreaseBlockSetting Block;
    IncreaseStrengthSetting Strength;
    HealSetting Heal;
    ApplyStatusEffectSetting ApplyStatusEffect;
    RemoveStatusEffectSetting RemoveStatusEffect;
    AddItemSetting AddItem;
    DestroyItemSetting DestroyItems;
    SetWaterLevel ChangeWater;
    AddCurrency GiveCurrency;
    RemoveCurrency SpendCurrency;
    ApplyItemEffectAction ApplyEffect;
    ReplaceClaw ChangeClaw;
    ModifyBaseValue ChangeBaseValue;
    ReplaceItemAction ReplaceItems;
    SpawnPetAction SpawnPet;
    SpawnEnemyAction SpawnEnemy;
    StealItemAction StealItem;
    AddClawSetting AddClaw;
    KillAction Kill;
    ClawItemsAction ClawItems;
    TransmuteItemAction TransmuteItems;

    /// Ends when every enabled action has finished. Get `data` from the user's `PrepareAbility`.
    Engine::Task Use(AbilityData data) const;
    /// Plays the one sound that best tells what the ability does, at the user's position.
    void PlaySoundEffect(const Engine::Ref<Combatant>& source) const;
    /// Whether it damages or afflicts someone other than its user.
    bool IsAttack() const { return Damage.TargetsOthers() || ApplyStatusEffect.IsDebuff(); }

    /// The actions in the order in which they run.
    std::array<const AbilityAction*, 22> Actions() const;

    /// The target of the action that finished last, of any ability.
    static Engine::Ref<Combatant> GetPreviousTarget();
    /// The target of the action that started last, of any ability.
    static Engine::Ref<Combatant> GetCurrentTarget();

private:
    friend struct AbilityAction;

    static Engine::Ref<Combatant> _previousTarget;
    static Engine::Ref<Combatant> _currentTarget;
};

}  // namespace Gameplay
