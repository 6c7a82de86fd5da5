/*
 * Runs one visit to the wheel: build the box, sell a spin, pay out, finish. Init must come before
 * LuckyWheelLoop, which then waits until the game is finished. The state links the button to the
 * spin: buying moves it from WaitingForCoin to Spinning, after which Update no longer offers the
 * button, and the spin's task moves it to End.
 */
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"

#include "engine/assets/fields.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/widgets/buy_button.h"

namespace Gameplay {
namespace {

constexpr float kFarewellSeconds = 1.0f;

}  // namespace

FIELDS(LuckyWheel) {
    FIELD(StartButton).Required();
}

void LuckyWheel::Init(const LuckyWheelBoxSetting* box) {
    // Removes the box and the subscription of an earlier visit, so that one purchase cannot start
    // two spins.
    CleanUp();
    SetUp();
    // One generator fills the wheel and then draws the spin, so the order of these draws matters
    // for what a seed gives.
    _random = Engine::Random(Game::Instance->Data->CurrentRoomSeed);
    LuckyWheelBox = box->CreateBox(*this);
    StartButton->Init(Platforms::Runtime::Configuration->MainCurrency, Game::Instance->CalculateLuckyWheelCost());
    StartButton->OnBuySuccessful.Subscribe(this, &LuckyWheel::StartGame);
    LuckyWheelBox->FillWheel(Game::GetCurrentRoom()->LuckyWheelSettings, _random);
    _state = ELuckyWheelState::WaitingForCoin;
}

void LuckyWheel::CleanUp() {
    TearDown();
    StartButton->OnBuySuccessful.Unsubscribe(this);
    if (LuckyWheelBox) {
        Engine::Destroy(LuckyWheelBox->Owner());
    }
}

Engine::Task LuckyWheel::LuckyWheelLoop() {
    Begin();
    co_await WaitUntilFinished();
    StopAllTasks();
}

void LuckyWheel::Update() {
    ShowWhilePlaying(*StartButton, _state == ELuckyWheelState::WaitingForCoin);
    UpdateLeaveButton(true);
}

void LuckyWheel::StartGame() {
    _state = ELuckyWheelState::Spinning;
    StartTask(SpinFrameTask());
}

Engine::Task LuckyWheel::SpinFrameTask() {
    co_await LuckyWheelBox->SpinAndWin(_random);
    co_await Engine::Seconds(kFarewellSeconds);
    _state = ELuckyWheelState::End;
    Finish();
}

}  // namespace Gameplay
