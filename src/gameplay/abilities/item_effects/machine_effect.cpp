/*
 * Runs what an item does in answer to an event while it lies in the machine.
 * `MachineEffect::Execute` checks the conditions, plays the particles, prepares the ability data
 * from the combatant, and then runs the enabled actions one after another, each on the item as the
 * one before has left it. It does not look at `EffectTrigger` or `EffectTarget`; heeding them is
 * left to the caller.
 */
#include "gameplay/abilities/item_effects/machine_effect.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/run/game.h"

namespace Gameplay {

FIELDS(MachineAction) {}

FIELDS(ExecuteAbility) {
    FIELD(Ability).Required();
}

Engine::Task ExecuteAbility::Execute(AbilityData data, Engine::Ref<PickupItem> /*item*/) const {
    for (const Gameplay::Ability& ability : Ability) {
        co_await ability.Use(data);
    }
}

FIELDS(ExplodeEffect) {
    FIELD(Radius).Required();
    FIELD(Strength).Required();
}

Engine::Task ExplodeEffect::Execute(AbilityData data, Engine::Ref<PickupItem> item) const {
    return item->Explode(static_cast<float>(data.Evaluate(*Radius)), static_cast<float>(data.Evaluate(*Strength)));
}

FIELDS(ReplaceEffect) {
    FIELD(ItemReplacement).Required();
    FIELD(KeepUpgrade);
    FIELD(KeepMaterial);
}

Engine::Task ReplaceEffect::Execute(AbilityData /*data*/, Engine::Ref<PickupItem> item) const {
    std::shared_ptr<PickupItemData> replacement = ItemReplacement->GenerateData();
    // An upgrade carries over only if the old item had one and the new kind can take it; otherwise
    // the replacement stays plain.
    if (KeepUpgrade && item->Data->HasBeenUpgraded && replacement->CanBeUpgraded()) {
        replacement = replacement->GenerateUpdate();
    }
    // Must follow the upgrade, which puts other data in place of `replacement`; a material set
    // earlier would be set on the data thrown away.
    if (KeepMaterial) {
        replacement->Material = item->Data->Material;
    }
    item->ChangeData(replacement, true, false);
    // Lets physics take a step with the changed item before the next action runs.
    co_await Engine::NextPhysicsStep();
}

FIELDS(SpawnItemEffect) {
    FIELD(ItemToSpawn).Required();
    FIELD(SpawnAmount).Required();
    FIELD(SpawnUpgraded);
    FIELD(DestroyItem);
}

Engine::Task SpawnItemEffect::Execute(AbilityData data, Engine::Ref<PickupItem> item) const {
    const Engine::Ref<ClawMachine> machine = Game::Instance->ClawMachine;
    const int count = Engine::ToInt(data.Evaluate(*SpawnAmount));
    // Spawning comes before destroying, because the place for the new items is read from the old
    // one.
    co_await machine->AddItemsAtPosition(ItemToSpawn, count, 0, SpawnUpgraded, item->Position());
    if (DestroyItem) {
        co_await machine->DestroyItem(item, true, nullptr);
    }
}

FIELDS(MachineEffect) {
    FIELD(EffectTrigger).Required();
    FIELD(EffectTarget);
    FIELD(Conditions);
    FIELD(Ability);
    FIELD(Explode);
    FIELD(Replace);
    FIELD(SpawnItems);
    FIELD(ShowParticleEffect);
    FIELD(Particles);
}

Engine::Task MachineEffect::Execute(Engine::Ref<Combatant> combatant, Engine::Ref<PickupItem> item,
                                    Engine::Random& rnd) const {
    // Asked once, before any action: a later action still runs even if an earlier one has made the
    // conditions false.
    if (!CheckConditions(*item)) {
        co_return;
    }
    item->PlayParticles(Particles);
    AbilityData data = combatant->PrepareAbility(rnd);
    // The order of this array is the order of execution. The pointers refer to members of this
    // effect, so nothing is copied.
    for (const MachineAction* action : std::array<const MachineAction*, 4>{&Ability, &Explode, &Replace, &SpawnItems}) {
        // The item is tested each time, since an explosion leaves none for the actions after it.
        if (action->Enabled && item) {
            // Anew each time, since the last action may have turned the item into another.
            data.TakeItem(item->Data);
            co_await action->Execute(data, item);
        }
    }
}

}  // namespace Gameplay
