#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/combatants/combatant.h"
#include "gameplay/fighters/fighter_data.h"

namespace Gameplay {

class Ability;

/// The player's character in one room. It fights by using what the claw brings up.
class Fighter final : public Combatant {
    REFLECT(Fighter, Combatant);

public:
    Engine::Vec2 ActionImagePosition{};  ///< Where the picture of a used item pops up.

    void Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<Gameplay::FighterData> data);
    Gameplay::FighterData* FighterData() const;

    /// Uses a collected item, with its picture, animations and sounds, and lets mirroring pets repeat it.
    Engine::Task Use(std::shared_ptr<PickupItemData> item, Engine::Random& rnd);
    /// Uses a filler item quietly; this may overlap with other uses.
    Engine::Task UseFillerItem(std::shared_ptr<PickupItemData> item, Engine::Random& rnd);

    EPerkAbilityTarget Kind() const override { return EPerkAbilityTarget::Fighter; }
    CombatantList GetFriends() const override;
    CombatantList GetEnemies() const override;
    void GetTooltip(std::string& title, std::string& description) const override;
    float PlayGetHitEffect() override;
    Engine::Task Vanish() override;

private:
    Engine::Task DeathSequence() override;

    int CountRepetitions(const PickupItemData& item) const;
    bool RollLucky(const PickupItemData& item) const;
    void ShowItem(const PickupItemData& item) const;
    Engine::Task UseOnce(std::shared_ptr<PickupItemData> item, bool lucky, Engine::Random& rnd);
};

}  // namespace Gameplay
