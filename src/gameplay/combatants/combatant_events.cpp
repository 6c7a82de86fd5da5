/*
 * Carries an event to everything that may react to it. An event on one combatant goes through
 * perks, difficulty, machine items and its own stacks, in that order, and ends with a frame's
 * wait. Reactions are filtered by trigger and by the kind of combatant, and each ability gets a
 * freshly built context. Since reactions may change the fight, the lists of stacks, machine items,
 * pets and enemies are copied before they are walked.
 */
#include <algorithm>

#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "utils/extension_methods.h"

namespace Gameplay {
namespace {

/// Runs those of `reactions` that are meant for this event on `user`. They belong to `perk`, if there is one.
Engine::Task React(Combatant& user, const std::vector<PerkAbilityTrigger>& reactions, AbilityTriggerType trigger,
                   Engine::Random& rng, Engine::Ref<Combatant> attacker, std::shared_ptr<PickupItemData> perk) {
    // The list is held by reference while abilities run, so it has to outlive this task.
    for (const PerkAbilityTrigger& reaction : reactions) {
        if (reaction.Trigger != trigger || !user.ShouldExecuteAbility(reaction.Target)) {
            continue;
        }
        for (const Ability& ability : reaction.Abilities) {
            // Built anew for each ability, because the one before may have changed who is friend
            // and enemy.
            AbilityData data = user.PrepareAbility(rng);
            data.Attacker = attacker;
            // Without a perk the context keeps its default multiplier and reads no base values.
            if (perk) {
                data.ReadValuesOf(perk);
                // A perk held three times multiplies by 3, and a count of zero still works as 1.
                data.Multiplier = std::max(1, perk->PerkCount);
            }
            co_await ability.Use(data);
        }
    }
}

Engine::Task RaiseOnLiving(CombatantList combatants, AbilityTriggerType trigger, Engine::Random& rng,
                           Engine::Ref<Combatant> attacker) {
    for (const Engine::Ref<Combatant>& combatant : combatants) {
        // Checked just before each turn, since a reaction of an earlier combatant may have killed
        // or removed this one.
        if (combatant && !combatant->IsDead()) {
            co_await combatant->ExecuteStatusEffects(trigger, rng, attacker);
        }
    }
}

}  // namespace

AbilityData Combatant::PrepareAbility(Engine::Random& rng) {
    return {
        .Source = this, .SourceData = Data, .RandomGenerator = &rng, .Enemies = GetEnemies(), .Friends = GetFriends()};
}

AbilityData Combatant::PrepareItemAbility(const std::shared_ptr<PickupItemData>& item, Engine::Random& rng) {
    AbilityData data = PrepareAbility(rng);
    data.TakeItem(item);
    data.CurrentItem = item;
    return data;
}

Engine::Task Combatant::ExecuteStatusEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                             Engine::Ref<Combatant> attacker) {
    // A combatant that is gone neither reacts nor costs a frame.
    if (!Exists()) {
        co_return;
    }
    // Synchronously, so that nothing else in the fight moves between the reactions to one event.
    Utils::ExtensionMethods::ExecuteFrameTaskSynchronously(ExecutePerkEffects(trigger, rng, attacker));
    Utils::ExtensionMethods::ExecuteFrameTaskSynchronously(ExecuteDifficultyEffects(trigger, rng, attacker));
    Utils::ExtensionMethods::ExecuteFrameTaskSynchronously(ExecuteMachineEffects(trigger, rng));
    // A copy, because a tick may add or remove stacks. One removed by an earlier tick still gets
    // its turn, and one added by a tick waits for the next event. The copy is made after the other
    // three sources, so stacks that they add do hear this event.
    for (const auto& stack : std::vector(Data->StatusEffects)) {
        Utils::ExtensionMethods::ExecuteFrameTaskSynchronously(stack->Tick(this, trigger, rng, attacker));
    }
    co_await Engine::NextFrame();
}

Engine::Task Combatant::RaiseOn(const Engine::Ref<Combatant>& combatant, AbilityTriggerType trigger,
                                Engine::Random& rng, Engine::Ref<Combatant> attacker) {
    // Without a combatant there is only an empty task to wait for.
    return combatant ? combatant->ExecuteStatusEffects(trigger, rng, attacker) : Engine::Task();
}

Engine::Task Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType trigger, Engine::Random& rnd,
                                                  Engine::Ref<Combatant> attacker, float delay) {
    if (delay > 0.0f) {
        // With a delay of 0.5 and a draw of 0.4 the wait is 0.2 seconds.
        co_await Engine::Seconds(delay * rnd.NextDouble());
    }
    // Looked up after the wait, so the event reaches the dungeon that is current by then.
    const Engine::Ref<Gameplay::Dungeon> dungeon = Game::Instance->Dungeon;
    // The fighter hears the event even when dead, unlike the pets and enemies below.
    co_await RaiseOn(dungeon->Fighter, trigger, rnd, attacker);
    co_await RaiseOnLiving(dungeon->PetList(), trigger, rnd, attacker);
    co_await RaiseOnLiving({dungeon->Enemies.begin(), dungeon->Enemies.end()}, trigger, rnd, attacker);
}

Engine::Task Combatant::ExecutePerkEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                           Engine::Ref<Combatant> attacker) {
    for (const auto& perk : ItemList(Game::Instance->Data->Perks)) {
        // Passing the perk lets React read its values and multiply by its count.
        co_await React(*this, perk->Setting->PerkAbilities, trigger, rng, attacker, perk);
    }
}

Engine::Task Combatant::ExecuteDifficultyEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                                 Engine::Ref<Combatant> attacker) {
    return React(*this, Game::Instance->Data->Difficulty.Abilities, trigger, rng, attacker, nullptr);
}

Engine::Task Combatant::ExecuteMachineEffects(AbilityTriggerType trigger, Engine::Random& rng) {
    // Machine effects are not told who the attacker is.
    const Engine::Ref<ClawMachine> machine = Game::Instance->ClawMachine;
    if (!machine) {
        co_return;
    }
    // Copied because an effect may change what lies in the machine. The check below skips items
    // that are gone before their turn.
    for (const Engine::Ref<PickupItem>& item : std::vector(machine->CurrentItems)) {
        if (!item) {
            continue;
        }
        for (const MachineEffect& effect : item->Data->Setting->MachineEffects) {
            if (effect.EffectTrigger == trigger && ShouldExecuteAbility(effect.EffectTarget)) {
                co_await effect.Execute(this, item, rng);
            }
        }
    }
}

}  // namespace Gameplay
