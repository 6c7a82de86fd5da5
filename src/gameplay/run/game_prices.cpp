/*
 * Works out what services cost, how strong enemies are and how the player's currency changes.
 * Prices and enemy figures share one growth curve over floors, and difficulty and perks shift the
 * factor in front of it. Currency changes reach the run's balance first and the display
 * afterwards. Removing currency does not check the balance, so a caller has to ask HasCurrency
 * beforehand.
 */
#include <algorithm>
#include <cmath>

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/currency_list_display.h"

namespace Gameplay {

namespace {

using Platforms::Runtime;

constexpr double kLowestPrice = 1.0;
constexpr float kBaseEnemyHealth = 0.9f;
constexpr float kBaseEnemyDamage = 0.8f;

// Has no lower limit of its own, so upgrading, transmuting and recycling can become free, while
// rerolls and gambling cost at least 1.
double RoundedDown(const Game& game, float basePrice, float increase) {
    return std::floor(basePrice * game.CalculateCostMultiplier(increase));
}

double GamblingPrice(const Game& game, float basePrice) {
    return std::max(kLowestPrice, RoundedDown(game, basePrice, game.Data->Difficulty.GambleCostIncrease));
}

/// An enemy grows only on the floors beyond its own level.
float GrowthOf(const EnemySetting& enemy, const GameData& run) {
    return Game::GetScaleMultiplier(std::max(run.MapData->Floor - enemy.BaseLevel, 0));
}

}  // namespace

// The number of floors is both a factor and the exponent. With a ScalingMultiplier of 0.1, 0
// floors give 1, 1 gives 1.1 and 2 give 1.2 squared, which is 1.44.
float Game::GetScaleMultiplier(int floors) {
    const auto exponent = static_cast<float>(floors);
    return std::pow(Runtime::Configuration->ScalingMultiplier * exponent + 1.0f, exponent);
}

// PriceReduction is a percentage and increase a fraction, and they are added, not multiplied: 20
// and 0.1 give 1 - 0.2 + 0.1 = 0.9. A reduction beyond the full price stops at 0.
float Game::CalculateCostMultiplier(float increase) const {
    const double share = std::max(0.0, 1.0 - Data->PriceReduction / 100.0 + increase);
    return static_cast<float>(share * GetScaleMultiplier(Data->MapData->Floor));
}

double Game::CalculateRerollCost(double baseRerollCost) const {
    // `nearbyint` rounds halves to the even neighbour.
    return std::max(kLowestPrice,
                    std::nearbyint(CalculateCostMultiplier(Data->Difficulty.RerollCostIncrease) * baseRerollCost));
}

double Game::CalculateUpgradeCost() const {
    return RoundedDown(*this, Runtime::Configuration->UpgradeCost, Data->Difficulty.UpgradeCostIncrease);
}

double Game::CalculateTransmuteCost() const {
    return RoundedDown(*this, Runtime::Configuration->TransmutationCost, Data->Difficulty.TransmuteCostIncrease);
}

double Game::CalculateRecycleCost() const {
    return RoundedDown(*this, Runtime::Configuration->RecycleCost, Data->Difficulty.RecycleCostIncrease);
}

double Game::CalculateSlotMachineCost() const {
    return GamblingPrice(*this, Runtime::Configuration->SlotMachineCost);
}

double Game::CalculateLuckyWheelCost() const {
    return GamblingPrice(*this, Runtime::Configuration->LuckyWheelCost);
}

double Game::CalculatePachinkoCost() const {
    return GamblingPrice(*this, Runtime::Configuration->PachinkoCost);
}

// The parts add up before growth multiplies them. For an ordinary enemy, 0.1 from the difficulty,
// the base of 0.9 and 0.2 from perks make 1.2, and a growth of 1.44 turns that into 1.728.
float Game::CalculateEnemyHealthScaleMultiplier(const EnemySetting& enemy) const {
    const DifficultyData& difficulty = Data->Difficulty;
    const float bossIncrease = enemy.IsBoss() ? difficulty.BossHealthIncrease : 0.0f;
    return (difficulty.EnemyHealthIncrease + kBaseEnemyHealth + Data->EnemyHealthIncrease + bossIncrease) *
           GrowthOf(enemy, *Data);
}

float Game::CalculateEnemyAttackScaleMultiplier(const EnemySetting& enemy) const {
    return (Data->Difficulty.EnemyDamageIncrease + kBaseEnemyDamage + Data->EnemyDamageIncrease) *
           GrowthOf(enemy, *Data);
}

double Game::GetCurrency(const CurrencySetting* currency) const {
    return Data->Currencies.GetOr(currency);
}

// Something free is affordable whatever the balance, even a negative one.
bool Game::HasCurrency(const CurrencySetting* currency, double amount) const {
    return amount == 0.0 || amount <= GetCurrency(currency);
}

void Game::AddCurrency(const CurrencySetting* currency, double amount) {
    if (amount != 0.0) {
        // The balance changes while the argument is evaluated, so the game goes on with the new
        // amount while the display catches up.
        StartTask(CurrencyDisplay->UpdateValue(currency, Data->Currencies[currency] += amount));
    }
}

void Game::RemoveCurrency(const CurrencySetting* currency, double amount) {
    AddCurrency(currency, -amount);
}

// Unlike AddCurrency, this plays a sound, records statistics and lets the caller wait for the
// display. An amount of zero is not skipped.
Engine::Task Game::AddCurrencyWaitForAnimation(const CurrencySetting* currency, double amount) {
    const double balance = Data->Currencies[currency] += amount;
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->GetCoinSound, Owner().Position());
    Data->Statistics.SetStat(EStatisticType::HighestCoinAmount, balance);
    Data->Statistics.SetStat(EStatisticType::TotalCoinsGained, amount);
    co_await CurrencyDisplay->UpdateValue(currency, balance);
}

// The new balance is stored before the wait, so code that runs during the animation already sees
// it.
Engine::Task Game::RemoveCurrencyWaitForAnimation(const CurrencySetting* currency, double amount) {
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->LoseCoinSound, Owner().Position());
    co_await CurrencyDisplay->UpdateValue(currency, Data->Currencies[currency] -= amount);
}

}  // namespace Gameplay
