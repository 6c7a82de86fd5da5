#pragma once

#include <memory>
#include <string>

#include "gameplay/combatants/combatant.h"
#include "gameplay/pets/pet_data.h"

namespace Gameplay {

class Ability;
struct PerkAbilityTrigger;

/// A companion at the fighter's side.
class Pet final : public Combatant {
    REFLECT(Pet, Combatant);

public:
    void Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<Gameplay::PetData> data);
    Gameplay::PetData* PetData() const;

    /// Uses the pet abilities of an item that the fighter has just used.
    Engine::Task Use(std::shared_ptr<PickupItemData> item, Engine::Random& rnd);
    /// Repeats one of the abilities of an item, if this pet is of a kind that does.
    Engine::Task Mirror(const Ability* ability, std::shared_ptr<PickupItemData> item, Engine::Random& rnd);
    /// Runs one of the pet's own reactions.
    Engine::Task ExecuteAbility(const PerkAbilityTrigger* trigger, Engine::Ref<Combatant> attacker,
                                Engine::Random& rnd);
    Engine::Task TransferBuffsToPlayer(Engine::Random& rnd);
    /// Walks a living pet over to another spot.
    void ReorderPosition(Engine::Ref<Engine::SceneObject> newParent, float tweenDuration);

    EPerkAbilityTarget Kind() const override { return EPerkAbilityTarget::Pet; }
    bool CannotBeTargetedByEnemies() const override;
    CombatantList GetFriends() const override;
    CombatantList GetEnemies() const override;
    void GetTooltip(std::string& title, std::string& description) const override;
    float PlayGetHitEffect() override;

private:
    void Update() override;
    Engine::Task DeathSequence() override;
    Engine::Task VanishSequence() override;
    Engine::Task ExecutePerkEffects(AbilityTriggerType trigger, Engine::Random& rng,
                                    Engine::Ref<Combatant> attacker) override;

    void StartActing(bool attacks);
    Engine::Task Leave(CharacterAnimation animation);
};

}  // namespace Gameplay
