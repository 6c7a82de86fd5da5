#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "gameplay/combatants/combatant_data.h"

namespace Engine {
class SceneObject;
}

namespace Gameplay {

class Dungeon;
class Enemy;
struct EnemyAbility;
struct EnemyAttack;
class EnemySetting;

/// The announcement of one thing that an enemy is about to do.
struct EnemyIntent {
    std::string Name;  ///< The enemy's.
    std::string Description;
    std::string Value;  ///< The damage of an attack; empty for anything else.
    const Engine::Sprite* Icon = nullptr;
};

/// An enemy's values for one fight.
class EnemyData final : public CombatantData {
public:
    static constexpr int kNoAttack = -1;

    const EnemySetting* Setting = nullptr;
    int CurrentAttack = 0;  ///< An index into the setting's attacks, or `kNoAttack`.
    int Position = 0;       ///< Its spawn point; 0 is the farthest from the fighter.
    bool IsShiny = false;

    bool IsEnemy() const override { return true; }
    Engine::Ref<Enemy> CreateEnemy(Engine::Ref<Dungeon> dungeon, Engine::Ref<Engine::SceneObject> spawnPoint,
                                   int position);

    /// Null once the enemy has nothing more to do.
    const EnemyAttack* GetCurrentAttack() const;
    void AdvanceAttack();
    /// One intent for each use of each entry of the current attack that is not hidden.
    std::vector<EnemyIntent> GetAllIntents() const;
    /// What the numbers of `entry` are multiplied by.
    float CalculateScale(const EnemyAbility& entry) const;

private:
    EnemyIntent MakeIntent(const EnemyAbility& entry) const;
    double CalculateAnnouncedDamage(const EnemyAbility& entry) const;
};

}  // namespace Gameplay
