#pragma once

#include <memory>
#include <string>

#include "gameplay/combatants/combatant.h"
#include "gameplay/enemies/enemy_data.h"

namespace UI {
class EnemyIntentDisplay;
}

namespace Gameplay {

/// An enemy on the stage, with its intents above it.
class Enemy final : public Combatant {
    REFLECT(Enemy, Combatant);

public:
    Engine::Vec2 IntentDisplayOffset{};  ///< From the middle of the picture.
    Engine::Ref<UI::EnemyIntentDisplay> IntentDisplay;

    void Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<Gameplay::EnemyData> data);
    Gameplay::EnemyData* EnemyData() const;

    /// Plays the current attack and moves on to the next.
    Engine::Task Fight(Engine::Random& rng);
    /// Shows the whole current attack again, with its numbers as they now stand.
    void UpdateIntent();
    /// Coins, before the run's multiplier.
    float CalculateKillReward() const;

    using Combatant::PlayAnimation;
    Engine::Task PlayAnimation(EAnimation kind);

    EPerkAbilityTarget Kind() const override { return EPerkAbilityTarget::Enemies; }
    CombatantList GetFriends() const override;
    CombatantList GetEnemies() const override;
    void GetTooltip(std::string& title, std::string& description) const override;
    float PlayGetHitEffect() override;

private:
    void Update() override;
    void OnDestroy() override;
    Engine::Task DeathSequence() override;
    Engine::Task VanishSequence() override;

    CharacterAnimation GetAnimation(EAnimation kind) const;
    CharacterAnimation ChooseAnimation(const EnemyAbility& entry) const;
    Engine::Task PlayAttack(const EnemyAttack* attack, Engine::Random& rng);
    Engine::Task UseAbility(const EnemyAbility* entry, Engine::Random& rng);
    Engine::Task Leave(EAnimation kind);
    Engine::Task PayOut(Engine::Vec2 position);
    void PlaceIntents();
};

}  // namespace Gameplay
