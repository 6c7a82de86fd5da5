#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tasks/task.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/abilities/perk_ability_target.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/combatants/combatant_data.h"
#include "ui/hud/tooltip_source.h"

namespace Engine {
class Image;
}

namespace UI {
class HealthBar;
enum class ENumberType;
}  // namespace UI

namespace Gameplay {

class CharacterAnimator;
class Dungeon;
enum class EStatisticType;

/// A hit on its way to the victim, with the attacker's half already worked out.
struct Hit {
    Engine::Ref<Combatant> Attacker;  ///< May be the victim itself.
    double Amount = 0.0;
    bool IgnoreArmor = false;
    bool TriggerAttackEffects = true;  ///< A direct attack: only those raise attack events, are dodged or reflected.
    bool IsCrit = false;
    bool WasMirrored = false;  ///< `ReflectAllAttacks` has turned it back once, and will not do so again.
};

/// A status effect on its way to a combatant.
struct StatusEffectApplication {
    Engine::Ref<Combatant> Source;
    const StatusEffectSetting* StatusEffect = nullptr;
    double Amount = 0.0;
    bool Unavoidable = false;
    bool ResetTriggerCount = false;
    bool ReplaceExistingStacks = false;
    std::shared_ptr<PickupItemData> Item;  ///< For the stack to hold.
};

/// Anyone who fights. Every change of its values passes through it, and so does every event that it hears.
///
/// An event's `attacker` is its other party: the one who hit, healed or gave, or for an attacker its victim.
class Combatant : public UI::TooltipSource {
    REFLECT(Combatant, Engine::Component);

public:
    Engine::Ref<Engine::SpriteRenderer> Renderer;
    Engine::Ref<Engine::SceneObject> Background;  ///< Shows a status effect's background animation.
    Engine::Ref<Engine::SpriteRenderer> BackgroundSprite;
    Engine::Ref<UI::HealthBar> HealthBar;
    Engine::Ref<Gameplay::Dungeon> Dungeon;
    std::shared_ptr<CombatantData> Data;
    CharacterAnimation CurrentBackgroundAnimation;
    Engine::Vec2 HealthBarPositionOffset{};
    Engine::Ref<Engine::Image> RaycastImage;

    // Who is who
    bool IsDead() const { return Data->Health <= 0.0 || _alreadyDied; }
    /// Neither dead nor on its way off the stage.
    bool IsFighting() const { return !IsDead() && !_isLeaving; }
    virtual EPerkAbilityTarget Kind() const = 0;
    bool IsFighter() const { return Kind() == EPerkAbilityTarget::Fighter; }
    bool IsPet() const { return Kind() == EPerkAbilityTarget::Pet; }
    bool IsEnemy() const { return Kind() == EPerkAbilityTarget::Enemies; }
    bool IsEnemyOf(const Engine::Ref<Combatant>& other) const;
    virtual bool CannotBeTargetedByEnemies() const { return false; }
    /// This combatant's side, itself included, and the other side; the dead are listed until they have left.
    virtual CombatantList GetFriends() const = 0;
    virtual CombatantList GetEnemies() const = 0;

    /// The context in which this combatant uses an ability now. It reads no base values until it is told whose.
    AbilityData PrepareAbility(Engine::Random& rng);
    /// The same for one of the abilities of `item`, which this combatant is using.
    AbilityData PrepareItemAbility(const std::shared_ptr<PickupItemData>& item, Engine::Random& rng);

    // Events
    /// Runs the reactions of perks, debt level, machine items and stacks, all at once, then waits a frame.
    Engine::Task ExecuteStatusEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                      Engine::Ref<Combatant> attacker = {});
    /// `ExecuteStatusEffects` for a combatant that may be gone by now.
    static Engine::Task RaiseOn(const Engine::Ref<Combatant>& combatant, AbilityTriggerType trigger,
                                Engine::Random& rng, Engine::Ref<Combatant> attacker = {});
    /// Raises an event on the fighter, the living pets and the living enemies, after a random part of `delay`.
    static Engine::Task ExecuteStatusEffectsOnAll(AbilityTriggerType trigger, Engine::Random& rnd,
                                                  Engine::Ref<Combatant> attacker = {}, float delay = 0.0f);
    bool ShouldExecuteAbility(EPerkAbilityTarget target) const { return target == Kind(); }

    // Changes of values
    /// Starts the death of a victim that it kills, and does not wait for it.
    Engine::Task GetAttacked(Hit hit, Engine::Random& rng);
    Engine::Task GetHealed(Engine::Ref<Combatant> other, double amount, bool isCrit, Engine::Random& rng);
    Engine::Task IncreaseBlock(Engine::Ref<Combatant> other, double block, Engine::Random& rng);
    Engine::Task IncreaseStrength(Engine::Ref<Combatant> other, double strength, Engine::Random& rng);
    void ResetLastAttack();

    // Status effects
    Engine::Task ApplyStatusEffect(StatusEffectApplication application, Engine::Random& rng);
    Engine::Task RemoveStatusEffect(const StatusEffectSetting* statusEffect, int amount, Engine::Random& rng);
    /// Does nothing to a stack that is already gone.
    Engine::Task RemoveStatusEffect(std::shared_ptr<StatusEffectData> effect, double amount, Engine::Random& rng);
    Engine::Task RemoveStatusEffectAllStacks(const StatusEffectSetting* statusEffect, Engine::Random& rng);
    Engine::Task RemoveStatusEffectAllStacks(std::shared_ptr<StatusEffectData> effect, Engine::Random& rng);
    double GetStatusEffectCount(const StatusEffectSetting* setting) const;

    // Leaving the fight. Of these two, only the first call counts
    Engine::Task Die();
    /// Leaves without the effects of a death. The fighter never does.
    virtual Engine::Task Vanish();

    // Show
    /// Plays `animation` once and returns to idle. Gives its length in seconds.
    float StartAnimation(const CharacterAnimation& animation);
    /// The same, and waits for its end.
    Engine::Task PlayAnimation(CharacterAnimation animation);
    /// Starts the flinch, and gives its length in seconds.
    virtual float PlayGetHitEffect() = 0;
    virtual void PlayReflectEffect() {}
    const Engine::Ref<CharacterAnimator>& Animator() const { return _animator; }

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    /// Binds the combatant to its encounter and values, dropping any old stacks, and builds its picture and bar.
    void Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<CombatantData> data,
              const Engine::Sprite* sprite);

    void Update() override;
    void OnDestroy() override;

    virtual Engine::Task DeathSequence() = 0;
    virtual Engine::Task VanishSequence() { co_return; }
    virtual Engine::Task ExecutePerkEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                            Engine::Ref<Combatant> attacker);
    /// Of the bar and the intents, which fade while the combat overview is showing someone else.
    float HudAlpha() const;
    void AddStack(const std::shared_ptr<StatusEffectData>& stack);

private:
    class HitResolver;

    Engine::Task ExecuteDifficultyEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                          Engine::Ref<Combatant> attacker);
    Engine::Task ExecuteMachineEffects(AbilityTriggerType trigger, Engine::Random& rng);

    bool RollMiss(const Engine::Ref<Combatant>& attacker, Engine::Random& rng) const;
    Engine::Task Dodge(std::shared_ptr<StatusEffectData> stack, Engine::Ref<Combatant> attacker, Engine::Random& rng);
    /// Whether a stack turned the effect back or avoided it.
    Engine::TaskOf<bool> FendOff(StatusEffectApplication application, Engine::Random& rng);
    Engine::Task LandStatusEffect(StatusEffectApplication application, Engine::Random& rng);
    void RecordForFighter(EStatisticType statistic, double value) const;

    void ShowNumber(double number, UI::ENumberType type) const;
    bool IsDimmed() const;
    void PlaceHealthBar();
    void UpdateBackground();
    void UpdateDimming();

    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<Engine::SpriteRenderer> _shadow;
    bool _alreadyDied = false;
    bool _isLeaving = false;
    float _backgroundAnimationTimer = 0.0f;
};

}  // namespace Gameplay
