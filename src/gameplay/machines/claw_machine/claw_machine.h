#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "gameplay/abilities/ability_trigger_type.h"
#include "gameplay/items/item_types.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/claws/claw_data.h"
#include "gameplay/machines/popup_guard.h"
#include "platforms/settings/settings_data.h"

namespace UI {
class ClawTimer;
class CollectedItemDisplay;
class ExposedButton;
class ItemDeckDisplay;
}  // namespace UI

namespace Gameplay {

class ClawMachineBox;
class ClawMachineBoxSetting;
class CollectedItemData;
class Enemy;
class ItemMaterialSetting;

/// The claw machine of a fight or a reward room. The run drives it: `Init` once a room, then for each turn `StartTurn`,
/// one `CollectItems` for each claw, and `EndTurn`. Each `claw_machine_*.cpp` holds one of its jobs.
class ClawMachine final : public Engine::Component {
    REFLECT(ClawMachine, Engine::Component);

    // The life of the player's claw, in this order.
    static inline Engine::Event<> ClawReady;
    static inline Engine::Event<> ClawDropped;
    static inline Engine::Event<> ClawInterrupted;
    static inline Engine::Event<> ClawUninterrupted;  ///< A descent has ended, also one that was interrupted.
    static inline Engine::Event<> ClawItemsDropped;
    static inline Engine::Event<> ClawActionFinished;

    Engine::Ref<Gameplay::ClawMachineBox> ClawMachineBox;  ///< Empty in a room without the machine.
    Engine::Ref<Claw> CurrentClaw;
    PickupList CurrentItems;
    std::vector<Engine::Ref<Claw>> UpcomingClawList;  ///< All claws of the turn, in the order of its rounds.

    Engine::Ref<UI::ClawTimer> ClawTimer;
    Engine::Ref<UI::ClawTimer> PropellerClawTimer;
    Engine::Ref<UI::CollectedItemDisplay> CollectedItemDisplay;
    Engine::Ref<UI::ItemDeckDisplay> DeckDisplay;
    Engine::Ref<UI::ItemDeckDisplay> PerkDisplay;
    Engine::Ref<Engine::SceneObject> ClawMachineButtonParent;
    Engine::Ref<UI::ExposedButton> LeftButton;
    Engine::Ref<UI::ExposedButton> RightButton;
    Engine::Ref<UI::ExposedButton> DropButton;
    Engine::Ref<UI::ExposedButton> SkipTurnButton;

    int NumberOfItemsThisTurn = 0;  ///< The combat items of the latest load, the player's or an enemy's.
    int CollectedFluffThisTurn = 0;
    int HauntedItemsCollectedThisTurn = 0;
    int IdenticalCollectedItemCount = 0;  ///< The most combat items of one kind in the player's latest load.

    // Rooms and turns

    /// `defaultLiquid`, if any, fills the box at the first turn.
    void Init(const ClawMachineBoxSetting* clawMachineBox, ClawList claws, const ItemList& deck, bool itemLimit,
              bool spawnFluff, const LiquidSetting* defaultLiquid);
    void CleanUp();
    Engine::Task StartTurn();
    /// One round: brings the next claw, and ends when that has finished.
    Engine::Task CollectItems();
    void IncreaseRoundCount() { ++_roundCounter; }
    Engine::Task DespawnClaw();
    bool IsTurnOver() const { return _roundCounter >= _maxRounds; }
    bool LastRound() const { return _roundCounter >= _maxRounds - 1; }
    Engine::Task EndTurn();
    /// Takes the claws away; the turn's remaining rounds end at once.
    void CancelTurn();

    /// Both act on the next turn only, and take a frame.
    Engine::Task ReplaceNextClaw(const ClawSetting* claw);
    Engine::Task AddClawNextTurn(const ClawSetting* claw);

    // Input

    /// From the claw's arrival until its drop.
    bool ClawMovementAllowed() const { return _playerInputAllowed; }
    void MoveRight(float mod) const;
    void MoveLeft(float mod) const;
    static bool IsTouchDropAllowed();
    static bool IsTouchDropAllowed(Platforms::ClawTouchInput& mode);

    // What the claws report

    void OnClawReady(const Claw& claw) const;
    void OnClawDropedUnInterrupted(const Claw& claw) const;
    void OnClawItemsDropped(const Claw& claw);
    void OnClawActionFinished(const Claw& claw);

    // Putting items in. Without a box, nothing is. What `Add...` makes anew is temporary.

    /// Draws from the deck; `maxCount` holds in a room with an item limit, or with `forceLimit`.
    Engine::Task SpawnItems(int maxCount, bool forceLimit);
    /// Finds a free place for one after the other, `delay` seconds apart.
    Engine::Task SpawnItems(ItemList items, float delay, bool isItemFromDeck);
    Engine::Task AddItem(std::shared_ptr<PickupItemData> item, float delay);
    Engine::Task AddItems(const PickupItemSetting* item, int count, float delay, bool upgraded, bool setMaterial,
                          const ItemMaterialSetting* material);
    Engine::Task AddRandomItems(int count, Engine::Random& rnd, float delay, bool upgraded);
    Engine::Task AddRandomItemsFromDeck(int count);
    /// These are not temporary, and raise no event.
    Engine::Task AddItemsAtPosition(const PickupItemSetting* item, int count, int delay, bool upgraded,
                                    Engine::Vec2 position);

    // Taking items out. With `addToSpawnList` an item can be drawn again.

    bool Holds(const Engine::Ref<PickupItem>& item) const;
    /// Leaves the item's object alone.
    void RemoveItem(const Engine::Ref<PickupItem>& item, bool addToSpawnList);
    Engine::Task DestroyItem(Engine::Ref<PickupItem> itemToRemove, bool addToSpawnList,
                             Engine::Ref<Engine::ParticleSystem> particles);
    /// `percentage` is a share from 0 to 1, rounded up to whole items.
    Engine::Task RemoveRandomItems(const EffectTarget& filter, double percentage,
                                   Engine::Ref<Engine::ParticleSystem> particles, bool dontRespawn);
    /// Books an item as collected and hands it on to be used. Leaves its object alone.
    void OnPickedUp(PickupItem& pickupItem);

    // Enemies

    /// The enemy grabs, and uses what it got.
    Engine::Task UseEnemyClaw(Engine::Ref<Enemy> source, const ClawSetting* clawSetting, Engine::Random& rnd);
    /// Replaces the claw of the next such grab.
    void SetNextEnemyClaw(const ClawSetting* claw) { _nextEnemyClaw = claw; }

private:
    void Update() override;
    void FixedUpdate() override;

    static bool IsInFight();
    void InitDisplays() const;
    ClawList ChooseClawsOfTurn();
    void CreateClawsOfTurn();
    Engine::Task BringNextClaw();
    Engine::Task WaitOutRewards() const;

    void HandleButtons(bool dropPressed);
    void HandleTouch();
    bool IsClawTimerRunning() const;
    /// True when the time is up.
    bool RunClawTimer();
    void DropClaw();
    void InterruptClaw() const;

    Engine::Ref<PickupItem> CreatePickup(const std::shared_ptr<PickupItemData>& entry, bool isItemFromDeck);
    bool TryToSpawnItem(PickupItem& item, std::size_t& currentSpawnPoint,
                        const std::vector<Engine::Vec2>& spawnPositions, bool force);
    void Place(PickupItem& item, Engine::Vec2 position);

    PickupList TakeCatch(Claw& claw);
    void CountSpecialPickUps(const PickupItemData& item);
    void ReturnToPool(const PickupItem& item, CollectedItemData& collected);
    void CountUses(const PickupItem& item, CollectedItemData& collected);
    void CountLoad(CollectedItemData& collected);
    void RaiseOnAll(AbilityTriggerType trigger);

    Engine::Random _randomGenerator{0};
    ClawList _claws;
    ClawList _clawsToAdd;
    std::shared_ptr<ClawData> _replacementClaw;
    const ClawSetting* _nextEnemyClaw = nullptr;
    const LiquidSetting* _defaultLiquid = nullptr;
    int _maxRounds = 0;
    int _roundCounter = 0;
    bool _playerActionFinished = false;
    bool _hasCancelled = false;

    bool _playerInputAllowed = false;
    bool _playerClawMovementAllowed = false;  ///< Outlasts the drop for a propeller.
    float _remainingClawTime = 0.0f;
    PopupGuard _popupGuard;

    ItemList _spawnableItems;  ///< In the order of drawing.
    ItemList _reusableItems;   ///< Drawn again once cooled, when the others run short.
    bool _hasItemLimit = false;
    bool _spawnFluff = false;
    bool _isInitialSpawn = false;
    bool _isFirstItem = false;
    bool _isFirstItemThisClaw = false;
};

}  // namespace Gameplay
