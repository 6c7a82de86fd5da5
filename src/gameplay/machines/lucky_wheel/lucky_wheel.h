#pragma once

#include "gameplay/machines/arcade_machine.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel_box.h"

namespace UI {
class BuyButton;
}

namespace Gameplay {

/// A wheel with a prize on each slice, and one spin to win one.
class LuckyWheel final : public ArcadeMachine {
    REFLECT(LuckyWheel, ArcadeMachine);

    enum class ELuckyWheelState { WaitingForCoin = 0, Spinning = 1, End = 2 };

    Engine::Ref<UI::BuyButton> StartButton;
    Engine::Ref<Gameplay::LuckyWheelBox> LuckyWheelBox;

    void Init(const LuckyWheelBoxSetting* box);
    /// Ends after the spin, or when the player leaves, which forfeits it while the wheel still turns.
    Engine::Task LuckyWheelLoop();
    /// What has dropped out of the machine, even if the player left right then.
    ItemList GetRewardItems() const { return LuckyWheelBox ? LuckyWheelBox->RewardItems : ItemList(); }
    ItemList GetAllItemsOnTheWheel() const { return LuckyWheelBox->GetAllRewards(); }
    void CleanUp();
    /// The spin, already paid for.
    void StartGame();
    ELuckyWheelState State() const { return _state; }

private:
    void Update() override;
    Engine::Task SpinFrameTask();

    ELuckyWheelState _state = ELuckyWheelState::WaitingForCoin;
    Engine::Random _random{0};
};

}  // namespace Gameplay
