#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/items/item_types.h"

namespace Engine {
class Canvas;
class Sprite;
}  // namespace Engine

namespace UI {
class CombatNumberDisplay;
class EnemyIntentDisplay;
class HealthBar;
class SpeechBubbleDisplay;
}  // namespace UI

namespace Gameplay {

class CollectedItemData;
class DungeonSpawnPositions;
class Enemy;
class EnemySetting;
class Fighter;
class FighterData;
class NPC;
class Pet;
class Room;
class RoomSetting;

/// The encounter of the current room: it sets the stage, and carries out the player's and the enemies' turns.
class Dungeon final : public Engine::Component {
    REFLECT(Dungeon, Engine::Component);

public:
    static inline Engine::Event<> OnEnemyAttackDone;
    static inline Engine::Event<const std::vector<const EnemySetting*>&> OnEnemySpawned;

    // From the scene
    Engine::Ref<Engine::SceneObject> DamageNumberParent;
    Engine::Ref<Engine::SceneObject> HealthBarParent;  ///< Also holds the intents and the speech bubble.
    Engine::Ref<UI::HealthBar> HealthBarTemplate;
    Engine::Ref<UI::SpeechBubbleDisplay> SpeechBubbleTemplate;
    Engine::Ref<UI::CombatNumberDisplay> NumberDisplay;
    Engine::Ref<UI::EnemyIntentDisplay> IntentDisplayTemplate;
    Engine::Ref<Engine::Canvas> DungeonCanvas;
    Engine::Ref<Engine::Canvas> CombatantCanvas;
    const DungeonSpawnPositions* SpawnPositionSetting = nullptr;
    Engine::Vec2 HealthBarOffset{0.0f, -0.25f};
    const Engine::Sprite* Shadow = nullptr;  ///< Lies under everyone's feet.

    // The encounter
    bool ShouldHighlightCombatant = false;
    Engine::Ref<Combatant> HighlightedCombatant;
    ItemList RewardItems;  ///< What the items of this turn have won.
    Engine::Ref<Room> CurrentRoom;
    Engine::Ref<Gameplay::Fighter> Fighter;  ///< Gone once its death has played.
    std::vector<Engine::Ref<Pet>> Pets;
    std::vector<Engine::Ref<Enemy>> Enemies;  ///< By spawn point, so the last is the nearest to the fighter.
    Engine::Ref<Gameplay::NPC> NPC;

    void Init(std::shared_ptr<FighterData> fighter, const RoomSetting* room, bool floorChange);
    void CleanUp();
    void ShowDungeonVisuals(bool show);

    Engine::Task EnterRoom(Engine::Random& rng);
    Engine::Task ExitRoom(Engine::Random& rng);
    /// Raises the turn's events, then leaves the fighter using whatever is collected until `PlayerTurnEnd`.
    Engine::Task PlayerTurnStart();
    Engine::Task PlayerTurnEnd();
    Engine::Task EnemyAttack();
    Engine::Task ClawMachineFilled();
    void OnItemAddedToClawMachine();

    bool IsCombat() const;
    /// Never outside a fight room.
    bool IsFightOver() const;
    bool HasFinishedRoom() const;
    /// Whether a perk or a pet eats the item before the fighter can use it.
    bool ShouldConsumeItem(const CollectedItemData& item) const;
    /// The enemies from the nearest to the farthest, which is the order in which they act and are aimed at.
    CombatantList EnemiesFromFront() const;
    /// The pets in order, without the fighter.
    CombatantList PetList() const;
    void ResetLastAttack();
    void UpdateIntents();
    /// What is left of `delay` seconds counted from `start`, but always a moment.
    static double RemainingDelay(double delay, double start);

    void OnEnemyDied(const Engine::Ref<Enemy>& enemy);
    void OnPetDied(const Engine::Ref<Pet>& pet);
    /// The loops of the run notice the death by themselves.
    void OnFighterDied(const Engine::Ref<Gameplay::Fighter>& /*fighter*/) {}

private:
    void Update() override;

    bool IsFighterDown() const;
    Engine::Task EndKeeperFight();
    static Engine::Task RaiseOnEach(CombatantList combatants, AbilityTriggerType trigger, Engine::Random& rng,
                                    Engine::Ref<Combatant> attacker = {});
    /// The fighter, then the pets.
    Engine::Task RaiseOnPlayerSide(AbilityTriggerType trigger, Engine::Random& rng);

    Engine::Task PlayerAttack();
    Engine::Task UseCollectedItem(std::shared_ptr<CollectedItemData> item);
    Engine::Task LetPetsUse(std::shared_ptr<CollectedItemData> item);
    Engine::Task ClaimFindings(const PickupItemSetting* item);
    Engine::Task TryCaptiveKey(const PickupItemSetting* key);
    void Hop();
    void Cheer();

    Engine::Task StartEnemyTurns(Engine::Random& rng);
    Engine::Task LetEnemiesFight(Engine::Random& rng);
    void ExpireBlock();

    std::shared_ptr<FighterData> _fighterData;
    Engine::Random _random = Engine::Random::Unseeded();
    Engine::TaskHandle _itemLoop;
    bool _playerIsAttacking = false;
    bool _floorChange = false;
    bool _isInitialized = false;
    bool _isFirstTurn = false;
};

}  // namespace Gameplay
