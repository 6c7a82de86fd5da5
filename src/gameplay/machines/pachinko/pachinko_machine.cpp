/*
 * Runs the turns of the pachinko game as a cycle of states: waiting for payment, steering,
 * dropping, then waiting again after a miss or the end after a hit. Update handles buttons, the
 * drop and its time limit, while FixedUpdate moves bucket and claw. The item reports its landing
 * through EndTurn. Init must have built the board, claw and item before any of this runs.
 */
#include "gameplay/machines/pachinko/pachinko_machine.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/steering.h"
#include "gameplay/machines/pachinko/pachinko_claw.h"
#include "gameplay/machines/pachinko/pachinko_item.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "mobile/input/touch_controller.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

constexpr float kLongestDrop = 7.0f;

}  // namespace

FIELDS(PachinkoMachine) {
    FIELD(ItemTemplate).Required();
    FIELD(ClawTemplate).Required();
    FIELD(LeftButton).Required();
    FIELD(RightButton).Required();
    FIELD(DropButton).Required();
    FIELD(StartButton).Required();
    FIELD(RerollButton).Required();
    FIELD(ClawButtonParent).Required();
}

void PachinkoMachine::Init(const PachinkoBoxSetting* box) {
    CleanUp();
    SetUp();
    const Game& game = *Game::Instance;
    // The generator starts from the room's seed, and the first prize and all rerolls draw from it
    // in turn.
    _itemRng = Engine::Random(game.Data->CurrentRoomSeed);
    const PickupItemSetting* prize = game.GetRandomItemReward(EItemRarity::Rare, &_itemRng);
    // When no rare item can be had, a coin is the prize.
    _rewardItem = (prize ? prize : Runtime::Configuration->Coin)->GenerateData(false);
    _previousRewards = {_rewardItem};
    CollectedItem = nullptr;

    PachinkoBox = box->CreateBox(*this);
    Claw = Engine::Instantiate(ClawTemplate, PachinkoBox->ClawStartPosition->Position(), 0.0f, &PachinkoBox->Owner());
    Claw->Init(*PachinkoBox);
    Item = Engine::Instantiate(ItemTemplate, &PachinkoBox->Owner());
    Item->Init(*this, _rewardItem);
    // This needs both claw and item: it places the prize between the fingers and puts it to sleep
    // until DropItem wakes it.
    Claw->ResetClaw(*Item);

    const CurrencySetting* currency = Runtime::Configuration->MainCurrency;
    StartButton->Init(currency, game.CalculatePachinkoCost());
    StartButton->OnBuySuccessful.Subscribe(this, &PachinkoMachine::StartGame);
    _rerollCost = game.CalculateRerollCost(Runtime::Configuration->PachinkoRerollCost);
    RerollButton->Init(currency, _rerollCost);
    RerollButton->OnBuySuccessful.Subscribe(this, &PachinkoMachine::RerollItem);
    State = EPachinkoState::WaitingForCoin;
    OnRewardItemChanged.Raise(_rewardItem);
}

void PachinkoMachine::CleanUp() {
    TearDown();
    StartButton->OnBuySuccessful.Unsubscribe(this);
    RerollButton->OnBuySuccessful.Unsubscribe(this);
    if (PachinkoBox) {
        // Claw and item were instantiated under this owner, so they go with the board.
        Engine::Destroy(PachinkoBox->Owner());
    }
}

Engine::Task PachinkoMachine::PachinkoLoop() {
    Begin();
    co_await WaitUntilFinished();
}

void PachinkoMachine::Update() {
    const bool isWaiting = State == EPachinkoState::WaitingForCoin;
    ShowWhilePlaying(*StartButton, isWaiting);
    ShowWhilePlaying(*RerollButton, isWaiting && !Game::HasSpecialPerk(ESpecialPerkEffect::NoRerolls));
    UpdateLeaveButton(isWaiting);
    ClawButtonParent->SetActive(ClawMovementAllowed());
    _popupGuard.Watch();

    if (State == EPachinkoState::BallDrop) {
        _dropTimer += Engine::Time::Delta();
        // A prize that has reached neither floor nor bucket after seven seconds, for instance one
        // resting on a pin, counts as a miss.
        if (_dropTimer > kLongestDrop) {
            EndTurn(false);
        }
    } else if (ClawMovementAllowed() && !_popupGuard.BlocksInput()) {
        if (DropButton->Clicked() || Engine::Input::ActionDown(Platforms::InputActionIds::DropClaw) ||
            IsDropAskedByTouch()) {
            DropItem();
        }
    }
}

void PachinkoMachine::FixedUpdate() {
    // The bucket moves during steering and the drop, and stands still while the machine waits for
    // payment or has ended.
    if (ClawMovementAllowed() || State == EPachinkoState::BallDrop) {
        PachinkoBox->ActiveBucket->Patrol();
    }
    if (ClawMovementAllowed() && !_popupGuard.BlocksInput()) {
        Steering::FromButtons(*LeftButton, *RightButton).ApplyTo(*Claw);
        // However short the swipe, this claw moves at full speed.
        const Steering swipe = Steering::FromTouch();
        // A swipe of 0.2 becomes 1, while 0 stays 0 and moves nothing.
        Steering{.Right = std::ceil(swipe.Right), .Left = std::ceil(swipe.Left)}.ApplyTo(*Claw);
    }
}

// The flag is exchanged as the first operand, so one call clears it even when there is no touch
// controller. The null check has to come before the calls on touch.
bool PachinkoMachine::IsDropAskedByTouch() {
    const Mobile::TouchController* touch = Mobile::TouchController::Instance;
    Platforms::ClawTouchInput mode{};
    // The first frame's release is that of the tap that bought the turn.
    if (std::exchange(_ignoreFirstTouchRelease, false) || !touch || !ClawMachine::IsTouchDropAllowed(mode) ||
        touch->SwipeRelease()) {
        return false;
    }
    // A double press drops in any mode that allows touch drops; a single release does so only in
    // Tap mode.
    return touch->DoublePressUp() || (touch->PressUp() && mode == Platforms::ClawTouchInput::Tap);
}

void PachinkoMachine::StartGame() {
    DropButton->Clicked();
    State = EPachinkoState::MoveClaw;
    _ignoreFirstTouchRelease = true;
    OnMovementAllowed.Raise(true);
}

void PachinkoMachine::DropItem() {
    Claw->StartTask(Claw->OpenClaw());
    // The prize has slept since ResetClaw, so opening the fingers is accompanied by waking it.
    Item->PhysicsBody->WakeUp();
    // Without this reset, the time of an earlier drop would count toward the limit.
    _dropTimer = 0.0f;
    State = EPachinkoState::BallDrop;
    OnMovementAllowed.Raise(false);
}

// A hit stores the prize and the End state before Finish, so code that resumes afterwards finds
// both in place. A miss puts the same prize back in the claw and waits for another payment.
void PachinkoMachine::EndTurn(bool success) {
    if (success) {
        CollectedItem = _rewardItem;
        State = EPachinkoState::End;
        Finish();
    } else {
        Claw->ResetClaw(*Item);
        State = EPachinkoState::WaitingForCoin;
    }
    OnMovementAllowed.Raise(false);
}

void PachinkoMachine::RerollItem() {
    const Game& game = *Game::Instance;
    const PickupItemSetting* prize = game.GetRandomItemReward(EItemRarity::Rare, &_itemRng, _previousRewards);
    // The first draw excludes everything offered so far, the second just the current prize. After
    // A, B and C with nothing new left, A or B may return. If this draw fails too, the current
    // prize stays.
    prize = prize ? prize : game.GetRandomItemReward(EItemRarity::Rare, &_itemRng, {_rewardItem});
    if (prize) {
        _rewardItem = _previousRewards.emplace_back(prize->GenerateData(false));
    }
    // The price doubles with each reroll: 10, 20, 40.
    _rerollCost *= 2.0;
    RerollButton->UpdateCost(_rerollCost);
    Item->ChangeItem(_rewardItem);
    OnRewardItemChanged.Raise(_rewardItem);
}

}  // namespace Gameplay
