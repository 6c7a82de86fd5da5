#pragma once

#include <optional>

#include "engine/core/random.h"
#include "gameplay/items/item_types.h"
#include "gameplay/machines/arcade_machine.h"
#include "gameplay/machines/claws/sound_loop.h"
#include "gameplay/machines/slot_machine/slot_machine_box.h"

namespace Engine {
class Label;
}

namespace UI {
class BuyButton;
}

namespace Gameplay {

class PhysicalRewardItem;

enum class ESlotMachineState { WaitingForCoin = 0, Spinning = 1, End = 2 };

/// Three reels that pay coins, items, the jackpot or a fighter. The outcome is drawn first; the reels only show it.
class SlotMachine final : public ArcadeMachine {
    REFLECT(SlotMachine, ArcadeMachine);

    Engine::Ref<PhysicalRewardItem> RewardItemTemplate;
    Engine::Ref<UI::BuyButton> StartButton;
    Engine::Ref<Engine::Label> ItemLabel;
    Engine::Ref<Engine::Label> JackpotLabel;
    Engine::Ref<Gameplay::SlotMachineBox> SlotMachineBox;

    void Init(const SlotMachineBoxSetting* box);
    /// Ends when the player leaves, which forfeits a spin but none of a payout that has begun.
    Engine::Task SlotMachineLoop();
    ItemList GetRewardItems() const { return _rewards; }
    void CleanUp();
    /// One spin, already paid for.
    void StartGame();
    ESlotMachineState State() const { return _state; }

private:
    void Update() override;
    void OnDestroy() override { _spinningLoop.Stop(); }
    void ShowPrice() const;
    void DrawOutcome();
    SlotSymbols ChooseStops();
    Engine::Task SpinFrameTask();
    Engine::Task PayOut(const SlotMachineSymbolSetting& symbol);
    Engine::Task PayCoins();
    Engine::Task PayItem(const SlotMachineSymbolSetting& symbol);
    Engine::Task PayJackpot();
    Engine::Task SpawnCoin(float waitTime, double coinValue);
    Engine::Ref<PhysicalRewardItem> Dispense(std::shared_ptr<PickupItemData> item) const;
    void SettlePayouts();
    bool HasItemsLeft() const { return std::ssize(_rewards) < _rewardCount; }

    ESlotMachineState _state = ESlotMachineState::WaitingForCoin;
    Engine::Random _random{0};
    SlotSymbols _symbols;      ///< With the losses.
    SlotSymbols _reelSymbols;  ///< Without them.
    const SlotMachineSymbolSetting* _winningSymbol = nullptr;
    bool _hasWon = false;
    bool _tease = false;  ///< A loss that is shown as a near miss.
    ItemList _rewards;
    int _rewardCount = 2;
    SoundLoop _spinningLoop;
    int _gamblingCoupons = 0;
    double _gamblingCost = 0.0;
    std::vector<double> _uncreditedCoins;
    bool _isPayingJackpot = false;
    std::optional<double> _shownJackpot;
};

}  // namespace Gameplay
