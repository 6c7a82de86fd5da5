#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "gameplay/items/item_types.h"
#include "gameplay/items/special_perk_effect.h"
#include "gameplay/map/map_types.h"
#include "gameplay/run/game_data.h"
#include "gameplay/run/reward_type.h"

namespace Engine {
class Camera;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace UI {
class AlchemistUI;
class AutomaticRestartPopup;
class CombatOverviewDisplay;
class CurrencyListDisplay;
class DeckTab;
class ExposedButton;
class FortuneTellerUI;
class GameOverScreen;
class IntroVideoPlayer;
class ItemOverlayDisplay;
class ItemRewardSelectionTab;
class MapUI;
class PauseScreen;
class RecycleUI;
class RoomEnterScreen;
class RunEndScreen;
class SecretBossDoorUI;
class StageChangeDisplay;
class StatsTab;
class TabbedPopupWindow;
class UpgradeUI;
}  // namespace UI

namespace Gameplay {

class ClawMachine;
class Dungeon;
class EnemySetting;
class LuckyWheel;
class Map;
class MapTileData;
class PachinkoMachine;
class PickupItem;
class RoomSetting;
class SlotMachine;
class TumblerMachine;

/// Plays one run: shows the map, sets each room up, runs its phases and hands out its rewards.
/// It owns the run's state for as long as the main scene lives. Each `game_*.cpp` holds one of its jobs.
class Game final : public Engine::Component {
    REFLECT(Game, Engine::Component);

public:
    /// Null outside the main scene.
    static inline Game* Instance = nullptr;

    /// The run, and whether it is a new one.
    static inline Engine::Event<GameData&, bool> OnGameStarted;
    /// Raised at the end of every room, with whether the run ends there.
    static inline Engine::Event<GameData&, bool> OnEncounterEnded;
    static inline Engine::Event<const std::shared_ptr<PickupItemData>&> OnPickupAdded;

    std::shared_ptr<GameData> Data;
    bool IsPaused = false;
    bool IsEnemyTurn = false;  ///< From the end of the claw's turn until the player's next turn starts.
    bool IsGameOver = false;   ///< The player chose to end a won run.

    // The scene. The phone layout swaps screens for its own, so never keep one of these.
    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Gameplay::Map> Map;
    Engine::Ref<Gameplay::Dungeon> Dungeon;
    Engine::Ref<Gameplay::ClawMachine> ClawMachine;
    Engine::Ref<Gameplay::PachinkoMachine> PachinkoMachine;
    Engine::Ref<Gameplay::TumblerMachine> TumblerMachine;
    Engine::Ref<Gameplay::LuckyWheel> LuckyWheel;
    Engine::Ref<Gameplay::SlotMachine> SlotMachine;

    Engine::Ref<Engine::SceneObject> ClawMachineCanvas;
    Engine::Ref<Engine::SceneObject> DungeonCanvas;
    Engine::Ref<Engine::SceneObject> PachinkoCanvas;
    Engine::Ref<Engine::SceneObject> LuckyWheelCanvas;
    Engine::Ref<Engine::SceneObject> SlotMachineCanvas;
    Engine::Ref<Engine::SceneObject> TumblerCanvas;

    Engine::Ref<UI::ExposedButton> ExitButton;
    Engine::Ref<UI::ExposedButton> BackpackButton;
    Engine::Ref<Engine::Image> BackpackImage;
    Engine::Ref<UI::ExposedButton> ClawMachineOverviewButton;
    Engine::Ref<UI::ExposedButton> DungeonOverviewButton;
    Engine::Ref<UI::ItemOverlayDisplay> ClawMachineOverview;
    Engine::Ref<UI::CombatOverviewDisplay> DungeonOverview;
    Engine::Ref<Engine::Image> DarkForegroundImage;
    Engine::Ref<UI::StageChangeDisplay> StageChange;
    Engine::Ref<UI::RoomEnterScreen> RoomEnterScreen;
    Engine::Ref<UI::MapUI> MapUI;
    Engine::Ref<UI::CurrencyListDisplay> CurrencyDisplay;
    Engine::Ref<Engine::Label> FloorLabel;

    Engine::Ref<UI::TabbedPopupWindow> PopupWindow;
    Engine::Ref<UI::ItemRewardSelectionTab> RewardSelectionTabTemplate;
    Engine::Ref<UI::DeckTab> DeckTabTemplate;
    Engine::Ref<UI::StatsTab> StatsTabTemplate;

    Engine::Ref<UI::RecycleUI> RecycleUI;
    Engine::Ref<UI::UpgradeUI> UpgradeUI;
    Engine::Ref<UI::AlchemistUI> AlchemistUI;
    Engine::Ref<UI::FortuneTellerUI> FortuneTellerUI;
    Engine::Ref<UI::SecretBossDoorUI> SecretBossDoorUI;

    Engine::Ref<UI::PauseScreen> PauseScreen;
    Engine::Ref<UI::GameOverScreen> GameOverScreen;
    Engine::Ref<UI::RunEndScreen> RunEndScreen;
    Engine::Ref<UI::IntroVideoPlayer> VideoPlayer;
    Engine::Ref<UI::AutomaticRestartPopup> AutomaticRestartPopup;

    // The run

    /// Resumes the run in the active slot, or starts a fresh one there, and plays it.
    void StartNewGame();
    void SaveGame();
    /// The fighter has fallen, or the player ended the run: the room loop deletes the save and shows the end.
    bool IsRunOver() const;
    /// The room of the tile that the player stands on; null when there is none, or no run.
    static const RoomSetting* GetCurrentRoom();
    void AddNewItem(const std::shared_ptr<PickupItemData>& item);
    void AddNewPerk(const std::shared_ptr<PickupItemData>& perk);
    /// Both return the fighter, the deck and the perks to the values that outlast a room.
    void PreEnteringRoom();
    void PostFight();
    /// While the map still shows: gets the pictures of the room on the current tile ready, so that entering it does
    /// not hold up a frame. Changes nothing of the run.
    void WarmUpRoom() const;
    void CollectEncounterAnalytics(bool dead);
    bool ClawMachineLoopFinished() const { return _clawMachineLoopFinished; }

    // Perks: those the run owns, each as often as it is stacked, and those the pets bring

    static bool HasSpecialPerk(ESpecialPerkEffect kind);
    static int GetSpecialPerkCount(ESpecialPerkEffect kind);
    /// `None` asks for every kind.
    static std::vector<SpecialPerkEffectData> GetAllSpecialPerks(ESpecialPerkEffect kind);
    /// Leaves the pets out.
    static std::optional<SpecialPerkEffectData> GetFirstSpecialPerk(ESpecialPerkEffect kind);
    /// Works out the run's modifiers and the fighter's maximum health anew.
    static void UpdatePerks();

    // Prices and enemy strength, which grow with the floor

    static float GetScaleMultiplier(int floors);
    float CalculateCostMultiplier(float increase) const;
    double CalculateRerollCost(double baseRerollCost) const;
    double CalculateUpgradeCost() const;
    double CalculateTransmuteCost() const;
    double CalculateRecycleCost() const;
    double CalculateSlotMachineCost() const;
    double CalculateLuckyWheelCost() const;
    double CalculatePachinkoCost() const;
    float CalculateEnemyHealthScaleMultiplier(const EnemySetting& enemy) const;
    float CalculateEnemyAttackScaleMultiplier(const EnemySetting& enemy) const;

    // Money. A balance may go below zero.

    double GetCurrency(const CurrencySetting* currency) const;
    bool HasCurrency(const CurrencySetting* currency, double amount) const;
    void AddCurrency(const CurrencySetting* currency, double amount);
    void RemoveCurrency(const CurrencySetting* currency, double amount);
    /// With sound and statistics; ends when the display has counted up.
    Engine::Task AddCurrencyWaitForAnimation(const CurrencySetting* currency, double amount);
    Engine::Task RemoveCurrencyWaitForAnimation(const CurrencySetting* currency, double amount);

    // Rewards. Without a generator a draw uses the room's seed, and so repeats after a reload.
    // A draw that nothing qualifies for gives no item.

    /// Lets the player choose `pickCount` rewards, and hands them over.
    Engine::Task ShowRewardSelectionPopup(ERewardType rewardType, double rerollCost, int pickCount,
                                          ItemList specificItems = {});
    bool InRewardPopup() const { return _inRewardPopup; }
    ItemList GetRandomItemRewards(int count, const ItemList& previousItems = {}, Engine::Random* random = nullptr,
                                  bool upgraded = false, EItemRarity minimumRarity = EItemRarity::Normal) const;
    const PickupItemSetting* GetRandomItemReward(EItemRarity minimumRarity, Engine::Random* random = nullptr,
                                                 const ItemList& previousItems = {}) const;
    const PickupItemSetting* GetRandomItemReward(EItemRarity minimumRarity, EItemRarity maximumRarity,
                                                 Engine::Random* random = nullptr,
                                                 const ItemList& previousItems = {}) const;
    ItemList GetRandomPerkRewards(int count, const ItemList& previousItems = {}, Engine::Random* random = nullptr,
                                  EPickupItemType perkType = EPickupItemType::Perk) const;
    /// Notes the player's taste for an item they took.
    void RegisterChosenItem(const PickupItemSetting* item);
    /// What lies in the machine of a healing or mystery room.
    ItemList GetClawMachineStartItems(const RoomSetting& room, Engine::Random& random) const;

    // Pausing

    bool IsPopupShown(bool includeOverlay) const;
    bool IsOverviewShown() const;
    bool IsAnyOverlayShown() const { return IsOverviewShown(); }
    /// The time scale while nothing pauses the game.
    static float CalculateGameSpeed();
    /// Opens the deck and statistics, or asks an open popup to close.
    Engine::Task ShowDeckAndStats();
    /// "Floor 3/14", with the debt level if there is one.
    std::string DescribeFloor() const;
    void UpdateFloorLabel();
    /// For unattended machines: called every frame, it offers a restart once nobody has played for a while.
    void HandleAutomaticRestart();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// What a room runs side by side.
    struct RoomPhases {
        bool HasClawMachine = false;
        bool HasCombat = false;
        bool HasShop = false;
        bool HasGambling = false;
        bool HasTumbler = false;
        bool HasOverviewButton = false;
    };

    bool TryResumeRun();
    MapTileData& CurrentTile() const;

    Engine::Task GameLoop();
    void ClearRoom();
    Engine::Task WalkToNextRoom();
    void ChangeFloor();
    Engine::Task EnterRoom(RoomPhases phases);
    Engine::Task PlayRoom(RoomPhases phases);
    void ApplyDuplicationPerks();
    Engine::Task LoseRun();
    Engine::Task LeaveRoom();
    Engine::Task OpenKeeperDoor();

    RoomPhases PrepareRoom();
    RoomPhases PrepareAttraction(const RoomSetting& room);
    /// Of what entering the room on the current tile makes or changes: its frame, its host, the fighters, the deck and
    /// their marks.
    std::vector<const Engine::Sprite*> PicturesOfRoom(const RoomSetting& room) const;
    /// The parts of the machine that a gambling room shows.
    void AddGamblingMachine(EGamblingMachineType machine, std::vector<const Engine::SceneObject*>& parts) const;
    RoomPhases PrepareGamblingMachine(EGamblingMachineType machine);
    RoomPhases PrepareHealingMachine(const RoomSetting& room);
    RoomPhases PreparePrizeMachine(const RoomSetting& room, const std::vector<const ClawSetting*>& clawOrder,
                                   const LiquidSetting* liquid);

    void StartPhaseLoops(RoomPhases phases);
    bool EarlyExitIfFightOver();
    Engine::Task ClawMachineLoop();
    Engine::Task SettleWater(bool hadWater);
    Engine::Task PlayClawTurn();
    Engine::Task DungeonLoop();
    Engine::Task PlayFight();
    Engine::Task FrameRewardTurns();
    Engine::Task ShopLoop();
    Engine::Task GamblingLoop(EGamblingMachineType machine);
    Engine::Task TumblerLoop();

    Engine::Task ShowRewardScreen();
    Engine::Task RewardBossFight();
    Engine::Task OfferPrizes();
    ItemList CollectPrizes() const;
    ItemList CollectWinnings() const;
    void AddDeckAndStatsTabs(bool selectDeck);

    void UpdateItemTooltip();
    void HandleHudButtons();
    void HandlePauseInput();
    void HideOverviews();

    Engine::Random _randomGenerator = Engine::Random::Unseeded();
    std::vector<Engine::TaskHandle> _phaseLoops;
    bool _floorChange = false;  ///< The current room is the first of its floor.
    bool _inRewardPopup = false;
    bool _clawMachineLoopFinished = true;
    bool _dungeonLoopFinished = true;
    bool _shopLoopFinished = true;
    bool _gamblingLoopFinished = true;
    bool _tumblerLoopFinished = true;
    Engine::Ref<PickupItem> _hoveredItem;
    bool _isHoveringItem = false;
    double _lastPauseScreenTime = 0.0;
    double _lastOverlayTime = 0.0;
    double _lastInputTime = 0.0;
};

}  // namespace Gameplay
