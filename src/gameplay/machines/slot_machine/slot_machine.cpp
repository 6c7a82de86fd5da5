/*
 * Plays paid spins whose result is fixed before the reels move. StartGame draws the outcome and
 * starts SpinFrameTask, which spins the reels, stops them on symbols that fit the outcome, and
 * pays a win. Coins are credited one by one after a delay; until then their values wait in
 * _uncreditedCoins. When the player leaves, SlotMachineLoop stops the running tasks and
 * SettlePayouts credits what is left in that list.
 */
#include "gameplay/machines/slot_machine/slot_machine.h"

#include <numeric>

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/physical_reward_item.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/npcs/npc.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "ui/widgets/buy_button.h"
#include "utils/array_utils.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {
namespace {

using Platforms::AudioSystem;
using Platforms::Runtime;
using Utils::ArrayUtils;

constexpr int kFreeSpinsWithPerk = 5;
constexpr double kNearMissPercentage = 20.0;
constexpr int kCoinsOfAWin = 10;
constexpr float kCoinSeconds = 1.5f;
constexpr float kPrizeSeconds = 1.0f;
constexpr int kCoinsOfTheJackpot = 100;
constexpr float kJackpotCoinInterval = 0.02f;
constexpr double kFreshJackpot = 100.0;
constexpr float kLeverSeconds = 1.0f;
constexpr float kLeverLead = 0.05f;

const Platforms::AudioSettings& Sounds() {
    return *Runtime::Configuration->AudioSettings;
}

double& SavedJackpot() {
    return Runtime::Progress->ProgressData.SlotJackpot;
}

const SlotMachineSymbolSetting* DrawByProbability(const SlotSymbols& symbols, Engine::Random& random) {
    return ArrayUtils::RandomItemProbability(symbols, [](const auto* symbol) { return symbol->Probability; }, random);
}

}  // namespace

FIELDS(SlotMachine) {
    FIELD(RewardItemTemplate).Required();
    FIELD(StartButton).Required();
    FIELD(ItemLabel).Required();
    FIELD(JackpotLabel).Required();
}

void SlotMachine::Init(const SlotMachineBoxSetting* box) {
    // The symbol lists are appended to below, so a second Init depends on CleanUp having emptied
    // them.
    CleanUp();
    SetUp();
    // CleanUp leaves the rewards alone, so GetRewardItems still answers after it; they are dropped
    // here instead.
    _rewards.clear();
    _random = Engine::Random(Game::Instance->Data->CurrentRoomSeed);
    for (const SlotMachineSymbolSetting& symbol : Game::GetCurrentRoom()->SlotMachineSettings) {
        // The lists hold pointers into the room's settings, which must stay in place until CleanUp
        // clears them.
        _symbols.push_back(&symbol);
        // Losses take part in the draw but have no face on the reels.
        if (symbol.Reward != ESlotMachineReward::Loss) {
            _reelSymbols.push_back(&symbol);
        }
    }
    SlotMachineBox = box->CreateBox(*this);
    for (const Engine::Ref<SlotMachineReel>& reel : SlotMachineBox->Reels) {
        reel->Init(_reelSymbols);
    }
    _gamblingCoupons = Game::HasSpecialPerk(ESpecialPerkEffect::ModifiedGambling) ? kFreeSpinsWithPerk : 0;
    _gamblingCost = Game::Instance->CalculateSlotMachineCost();
    ShowPrice();
    StartButton->OnBuySuccessful.Subscribe(this, &SlotMachine::StartGame);
    // Forgetting the shown value makes the next Update write the label again, in the new language.
    Platforms::PlatformSettings::OnLanguageChange.Subscribe(this, [this] { _shownJackpot.reset(); });
    _state = ESlotMachineState::WaitingForCoin;
}

void SlotMachine::CleanUp() {
    TearDown();
    StartButton->OnBuySuccessful.Unsubscribe(this);
    Platforms::PlatformSettings::OnLanguageChange.Unsubscribe(this);
    if (SlotMachineBox) {
        Engine::Destroy(SlotMachineBox->Owner());
    }
    _symbols.clear();
    _reelSymbols.clear();
    _shownJackpot.reset();
    _spinningLoop.Stop();
}

Engine::Task SlotMachine::SlotMachineLoop() {
    Begin();
    co_await WaitUntilFinished();
    // Tasks must stop before the settlement, or a coin still waiting could be credited twice.
    StopAllTasks();
    _spinningLoop.Stop();
    SettlePayouts();
}

void SlotMachine::Update() {
    ShowWhilePlaying(*StartButton, _state == ESlotMachineState::WaitingForCoin);
    UpdateLeaveButton(true);
    ItemLabel->SetText(fmt::format("{}/{}", _rewards.size(), _rewardCount));
    // The exchange returns the value last shown and stores the current one. The text is built only
    // if they differ, or if the optional was empty.
    if (std::exchange(_shownJackpot, SavedJackpot()) != SavedJackpot()) {
        JackpotLabel->SetText(Utils::LocaHelper::GetTranslation(
            "MainScene/SlotMachineScreen/JackpotLabel",
            {{"Number", Utils::ExtensionMethods::ToCompactNumberString(SavedJackpot())}}));
    }
}

void SlotMachine::ShowPrice() const {
    StartButton->Init(Runtime::Configuration->MainCurrency, _gamblingCoupons > 0 ? 0.0 : _gamblingCost);
}

void SlotMachine::StartGame() {
    // The coupon is used up before the price is shown, so the button has the price of the next
    // spin. With five coupons, the fifth spin leaves none and the sixth costs _gamblingCost.
    _gamblingCoupons = std::max(0, _gamblingCoupons - 1);
    ShowPrice();
    _state = ESlotMachineState::Spinning;
    DrawOutcome();
    // The pot grows by one with each spin, before any payout, so a jackpot includes the share of
    // its own spin.
    SavedJackpot() += 1.0;
    StartTask(SpinFrameTask());
}

void SlotMachine::DrawOutcome() {
    const double teaseRoll = Utils::ExtensionMethods::GetRandomNumber(0.0, 100.0);
    _winningSymbol = DrawByProbability(_symbols, _random);
    _hasWon = _winningSymbol->Reward != ESlotMachineReward::Loss;
    // A roll from 0 to 100 below 20 turns about a fifth of the losses into near misses.
    _tease = !_hasWon && teaseRoll < kNearMissPercentage;
    if (_tease) {
        // The symbol is replaced for display, but _hasWon stays false, so nothing is paid for it.
        _winningSymbol = DrawByProbability(_reelSymbols, _random);
    }
}

// Starts with stops that avoid the winning symbol, then overwrites some with it. If A is the
// symbol and the first picks are B, C, D, a win shows A A A, a near miss A A D, and a plain loss B
// C D.
SlotSymbols SlotMachine::ChooseStops() {
    SlotSymbols others = _reelSymbols;
    std::erase(others, _winningSymbol);
    SlotSymbols stops;
    for (std::size_t reel = 0; reel < SlotMachineBox::kReelCount; ++reel) {
        // Picked symbols are removed to keep the reels different. Once they run out the first is
        // repeated: with just B and C, three reels show B C B or C B C.
        stops.push_back(others.empty() ? stops.front() : ArrayUtils::RandomItem(others, _random));
        std::erase(others, stops.back());
    }
    if (_hasWon || _tease) {
        std::fill_n(stops.begin(), _hasWon ? stops.size() : stops.size() - 1, _winningSymbol);
    }
    return stops;
}

Engine::Task SlotMachine::SpinFrameTask() {
    AudioSystem::PlaySoundEffect(Sounds().SlotMachineLeverPull);
    // The lever runs as a task of the box, so its full second overlaps the start of the reels.
    SlotMachineBox->StartTask(SlotMachineBox->AnimateSlotHandle(kLeverSeconds));
    co_await Engine::Seconds(kLeverLead);
    _spinningLoop.Start(Sounds().SlotMachineSpinningLoop, Owner().Position());
    const auto reels = SlotMachineBox->Reels;
    for (const Engine::Ref<SlotMachineReel>& reel : reels) {
        co_await reel->StartSpinning();
    }
    const SlotSymbols stops = ChooseStops();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        // Each stop is awaited before the next, so the reel that breaks a near miss comes to rest
        // last.
        co_await reels[i]->StopSpinning(stops[i], false);
    }
    _spinningLoop.Stop();
    if (_hasWon) {
        // This returns once the coins are out, not once they are credited, so the next spin may
        // start while some are pending.
        co_await PayOut(*_winningSymbol);
        if (const Engine::Ref<NPC> host = Game::Instance->Dungeon->NPC) {
            host->StartTask(host->PlayAnimation(host->Data.Setting->HappyAnimation));
        }
    } else {
        AudioSystem::PlaySoundEffect(Sounds().SlotMachineNoPriceSound);
    }
    _state = ESlotMachineState::WaitingForCoin;
}

Engine::Task SlotMachine::PayOut(const SlotMachineSymbolSetting& symbol) {
    using enum ESlotMachineReward;
    const bool isBig = symbol.Reward == Jackpot || symbol.Reward == UnlockCharacter;
    AudioSystem::PlaySoundEffect(isBig ? Sounds().SlotMachineJackpotSound : Sounds().SlotMachineSmallPriceSound);
    if (symbol.Reward == UnlockCharacter) {
        // Before the coins, during which the player could leave.
        Runtime::Progress->ProgressData.UnlockItem(symbol.Character);
        Runtime::PlatformHandler->UnlockAchievement(symbol.UnlockAchievement);
    }
    if (symbol.Reward == Jackpot) {
        co_await PayJackpot();
    } else if (symbol.Reward == Item) {
        co_await PayItem(symbol);
    } else if (symbol.Reward == Coins || HasItemsLeft()) {
        co_await PayCoins();
    }
}

Engine::Task SlotMachine::PayCoins() {
    // Every coin is booked before the first appears, so leaving midway loses none. Values are
    // appended because coins of an earlier win may still be listed. At a price of 5, ten coins pay
    // 50, also on a free spin.
    _uncreditedCoins.insert(_uncreditedCoins.end(), kCoinsOfAWin, _gamblingCost);
    for (int i = 0; i < kCoinsOfAWin; ++i) {
        StartTask(SpawnCoin(kCoinSeconds, _gamblingCost));
        co_await Engine::NextFrame();
    }
}

Engine::Task SlotMachine::PayItem(const SlotMachineSymbolSetting& symbol) {
    // The limit is checked first, so a full list draws nothing from _random.
    if (const std::shared_ptr<PickupItemData> item = HasItemsLeft() ? symbol.Item.GetItem(_random) : nullptr) {
        Dispense(item);
        _rewards.push_back(item);
        co_await Engine::Seconds(kPrizeSeconds);
    }
}

Engine::Task SlotMachine::PayJackpot() {
    // A pot of 250 is split into 100 coins of 2.5. The share is fixed before the loop.
    const double part = SavedJackpot() / kCoinsOfTheJackpot;
    _uncreditedCoins.insert(_uncreditedCoins.end(), kCoinsOfTheJackpot, part);
    // The pot is reset only after the last coin is out. If the player leaves earlier, this flag
    // tells SettlePayouts to reset it; otherwise the pot would be paid and kept.
    _isPayingJackpot = true;
    for (int i = 0; i < kCoinsOfTheJackpot; ++i) {
        // Waits between one and two seconds make the coins vanish at scattered times.
        StartTask(SpawnCoin(static_cast<float>(_random.NextDouble() + 1.0), part));
        co_await Engine::Seconds(kJackpotCoinInterval);
    }
    SavedJackpot() = kFreshJackpot;
    _isPayingJackpot = false;
}

Engine::Task SlotMachine::SpawnCoin(float waitTime, double coinValue) {
    const Engine::Ref<PhysicalRewardItem> coin = Dispense(Runtime::Configuration->Coin->GenerateData(false));
    co_await Engine::Seconds(waitTime);
    Engine::Destroy(coin->Owner());
    // The value leaves the list before it is credited, so a settlement cannot count it again. It
    // is a copy of the booked double, so the exact search finds it, and equal coins are
    // interchangeable.
    _uncreditedCoins.erase(std::ranges::find(_uncreditedCoins, coinValue));
    const CurrencySetting* currency = Runtime::Configuration->MainCurrency;
    co_await Game::Instance->AddCurrencyWaitForAnimation(currency, coinValue);
    const Dungeon& stage = *Game::Instance->Dungeon;
    stage.NumberDisplay->ShowCurrency(stage.Fighter->Owner().Position(), currency, coinValue);
}

Engine::Ref<PhysicalRewardItem> SlotMachine::Dispense(std::shared_ptr<PickupItemData> item) const {
    return PhysicalRewardItem::Spawn(RewardItemTemplate, *SlotMachineBox, SlotMachineBox->RewardSpawnPoint->Position(),
                                     std::move(item));
}

void SlotMachine::SettlePayouts() {
    if (std::exchange(_isPayingJackpot, false)) {
        SavedJackpot() = kFreshJackpot;
    }
    if (!_uncreditedCoins.empty()) {
        // If four of ten coins worth 5 were taken off the list, the remaining six are credited as
        // one sum of 30.
        const double rest = std::reduce(_uncreditedCoins.begin(), _uncreditedCoins.end());
        _uncreditedCoins.clear();
        // The task belongs to the game, because this machine's own tasks have just been stopped
        // and it may soon be cleaned up.
        Game::Instance->StartTask(
            Game::Instance->AddCurrencyWaitForAnimation(Runtime::Configuration->MainCurrency, rest));
    }
}

}  // namespace Gameplay
