/*
 * Builds a day's challenge from a random generator seeded with the calendar date, so the same date
 * and configuration repeat the same sequence of draws. For draws perk, fighter, deck and paws in
 * that order from one generator, and the deck needs the fighter to be chosen first. GenerateDeck
 * then turns a finished challenge into a list of items.
 */
#include "ui/menus/setup/daily_challenge_mode.h"

#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/start_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace UI {
namespace {

using Gameplay::FighterSetting;
using Gameplay::PickupItemSetting;
using Platforms::Runtime;
using Utils::ArrayUtils;

constexpr double kThreeAlikeChance = 0.3;
constexpr double kTwoAlikeChance = 0.6;

// Takes the list by value, so erasing from it leaves the configuration's own list untouched.
template <class T, class Test>
std::vector<T> Those(std::vector<T> list, Test test) {
    std::erase_if(list, std::not_fn(test));
    return list;
}

const PickupItemSetting* DrawPerk(Engine::Random& random) {
    const auto isExtraPerk = [](const PickupItemSetting* item) {
        // For puts the default perk into each challenge itself, so drawing it here as well would
        // give it twice.
        return item->Type == Gameplay::EPickupItemType::DailyChallengePerk &&
               item != Runtime::Configuration->DefaultDailyChallengePerk;
    };
    return ArrayUtils::RandomItem(Those(Runtime::Configuration->Items, isExtraPerk), random);
}

// Both draws are always made, so that what follows does not depend on whom this player has unlocked.
const FighterSetting* DrawFighter(Engine::Random& random) {
    const std::vector<const FighterSetting*>& fighters = Runtime::Configuration->Fighters;
    const auto isKnownToAll = [](const FighterSetting* fighter) { return !fighter->IsHiddenCharacter; };
    const FighterSetting* fallback = ArrayUtils::RandomItem(Those(fighters, isKnownToAll), random);
    const FighterSetting* drawn = ArrayUtils::RandomItem(fighters, random);
    return drawn->IsHiddenCharacter && drawn->IsLocked() ? fallback : drawn;
}

const Gameplay::StartConfiguration* DrawDeck(const FighterSetting* fighter, Engine::Random& random) {
    auto decks = Those(Runtime::Configuration->Decks, [fighter](const Gameplay::StartConfiguration* deck) {
        return deck->UseAsDailyChallengeDeck && std::ranges::count(deck->NotCompatibleFighters, fighter) == 0;
    });
    // Shuffling and taking the front picks one deck at random; if none suits the fighter, its own
    // start configuration is used.
    ArrayUtils::Shuffle(decks, random);
    return decks.empty() ? fighter->StartConfiguration : decks.front();
}

std::vector<const PickupItemSetting*> DrawPaws(Engine::Random& random) {
    std::vector<const PickupItemSetting*> candidates;
    for (const FighterSetting* fighter : Runtime::Configuration->Fighters) {
        if (fighter->RewardPaw && !fighter->RewardPaw->IsClaw()) {
            candidates.push_back(fighter->RewardPaw);
        }
    }
    if (candidates.empty()) {
        return {};
    }
    const auto draw = [&] { return candidates[random.Next(static_cast<int>(candidates.size()))]; };
    // Three alike come from this branch in 30% of cases. Of the other 70%, 60% repeat the first
    // paw, which makes 0.7 * 0.6 = 42%, and the remaining 28% draw each paw separately. Separate
    // draws can still coincide.
    if (random.NextDouble() < kThreeAlikeChance) {
        const PickupItemSetting* paw = draw();
        return {paw, paw, paw};
    }
    const bool hasTwoAlike = random.NextDouble() < kTwoAlikeChance;
    const PickupItemSetting* first = draw();
    const PickupItemSetting* second = hasTwoAlike ? first : draw();
    return {first, second, draw()};
}

}  // namespace

DailyChallengeMode DailyChallengeMode::For(Engine::DateTime localTime) {
    // Date() drops the time of day, so the seed holds for the whole local day: 31 January 2000
    // gives 30 at any hour.
    Engine::Random random(Engine::RoundToInt(localTime.Date().DaysSince(Engine::DateTime(2000, 1, 1))));
    DailyChallengeMode challenge;
    challenge.DailyChallengePerks = {Runtime::Configuration->DefaultDailyChallengePerk, DrawPerk(random)};
    challenge.Fighter = DrawFighter(random);
    challenge.Deck = DrawDeck(challenge.Fighter, random);
    challenge.LuckyPaws = DrawPaws(random);
    return challenge;
}

// Fighter and Deck must be set, as For does; both are null in a default-constructed challenge.
Gameplay::ItemList DailyChallengeMode::GenerateDeck() const {
    Gameplay::ItemList items = Deck->GenerateDeck(false);
    Engine::Random random = Engine::Random::Unseeded();
    Gameplay::AddStartItems(items, Fighter->StartConfiguration->CharacterSpecificItems, random);
    for (const PickupItemSetting* setting : ArrayUtils::Combine(DailyChallengePerks, LuckyPaws)) {
        items.push_back(setting->GenerateData());
    }
    return items;
}

}  // namespace UI
