/*
 * Turns the run's perks and pets into the modifiers that fights, machines and rewards use. Owners
 * are listed with perks first and pets after them, then unfolded into single effects, and an
 * EffectTally adds the values of one kind to a base figure. UpdatePerks starts from the base
 * figures on each call, so repeating it does not pile effects up. The queries for a kind of effect
 * read the owners directly and do not depend on UpdatePerks having run.
 */
#include <algorithm>
#include <cmath>

#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/pets/pet.h"
#include "gameplay/pets/pet_data.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/start_configuration.h"

namespace Gameplay {

namespace {

constexpr double kBaseCriticalChance = 10.0;
constexpr double kBaseCriticalDamage = 1.5;
constexpr double kCriticalHealing = 2.0;
constexpr int kBaseLuckyChance = 10;
constexpr int kBasePerkChoices = 2;
constexpr float kBasePropellerSeconds = 6.0f;

/// A stack of perks, or a pet.
struct EffectOwner {
    // These refer into the perk or pet, so an owner must not outlive the data it was made from.
    const std::vector<SpecialPerkEffect>& Effects;
    const std::vector<BaseValue>& BaseValues;
    int Count;

    const SpecialPerkEffect* Find(ESpecialPerkEffect kind) const {
        const auto found = std::ranges::find(Effects, kind, &SpecialPerkEffect::SpecialEffect);
        return found != Effects.end() ? &*found : nullptr;
    }
};

std::vector<EffectOwner> OwnedPerks() {
    std::vector<EffectOwner> owners;
    for (const std::shared_ptr<PickupItemData>& perk : Game::Instance->Data->Perks) {
        owners.push_back({perk->Setting->SpecialPerkEffects, perk->BaseValues, perk->PerkCount});
    }
    return owners;
}

// Without a dungeon, perks alone count. Empty pet slots are passed over, and a pet counts as a
// single copy. That pets come after perks decides what EffectTally::Last returns.
std::vector<EffectOwner> PerksAndPets() {
    std::vector<EffectOwner> owners = OwnedPerks();
    if (const Engine::Ref<Dungeon> dungeon = Game::Instance->Dungeon) {
        for (const Engine::Ref<Pet>& pet : dungeon->Pets) {
            if (pet) {
                owners.push_back({pet->PetData()->Setting->PetPerkEffects, pet->PetData()->BaseValues, 1});
            }
        }
    }
    return owners;
}

/// Reads the effects in force, kind by kind.
class EffectTally {
public:
    using Parameter = std::shared_ptr<CalculatedValue> SpecialPerkEffect::*;

    // None asks for effects of all kinds, gathered once here, so a perk gained later does not show
    // in this tally. The fighter is held by reference and must outlive it.
    explicit EffectTally(const FighterData& fighter)
        : _fighter(fighter), _effects(Game::GetAllSpecialPerks(ESpecialPerkEffect::None)) {}

    /// Adds up in the precision of `start`; a whole number takes each value truncated.
    template <typename T>
    T Sum(T start, ESpecialPerkEffect kind, Parameter parameter) const {
        for (const double value : Values(kind, parameter)) {
            if constexpr (std::is_integral_v<T>) {
                // Truncates each value before adding, not the total: a start of 2 with two values
                // of 1.9 gives 4, where truncating the sum would give 5.
                start = Engine::ToInt(start + std::trunc(value));
            } else {
                start += static_cast<T>(value);
            }
        }
        return start;
    }

    // For effects that replace one another instead of adding up. A pet's effect wins over a
    // perk's, and without an effect of the kind the result is empty, which callers can tell apart
    // from a value of zero.
    std::optional<double> Last(ESpecialPerkEffect kind, Parameter parameter) const {
        const std::vector<double> values = Values(kind, parameter);
        return values.empty() ? std::nullopt : std::optional(values.back());
    }

private:
    // The parameter has to be one that effects of this kind fill in, because it is dereferenced
    // for each match. Values are worked out anew on each call.
    std::vector<double> Values(ESpecialPerkEffect kind, Parameter parameter) const {
        std::vector<double> values;
        for (const SpecialPerkEffectData& entry : _effects) {
            if (entry.Effect->SpecialEffect == kind) {
                values.push_back((entry.Effect->*parameter)->GetValue(&_fighter, entry.BaseValues));
            }
        }
        return values;
    }

    const FighterData& _fighter;
    std::vector<SpecialPerkEffectData> _effects;
};

using Kind = ESpecialPerkEffect;
using Effect = SpecialPerkEffect;

/// The figures that value trees can read. They are written last, so that every tree sees the same ones.
struct ReadableModifiers {
    double MaxHealth;
    double RetainedBlock;
    double RetainedDodge;
    double CriticalChance;
    double CriticalDamage;
    double PetDamage;
    double SpikeDamage;
};

// PlayerHealthDecrease is a fraction: 0.25 on a base of 80 leaves 60 before perks add to it. Trees
// evaluated here still see the figures from the previous update.
ReadableModifiers TallyReadableModifiers(const GameData& run, const EffectTally& tally) {
    const float baseHealth =
        (1.0f - run.Difficulty.PlayerHealthDecrease) * static_cast<float>(run.Fighter->Setting->BaseHealth);
    return {
        .MaxHealth = tally.Sum<double>(baseHealth, Kind::IncreaseMaxHp, &Effect::MaxHpIncrease),
        .RetainedBlock = tally.Sum(0.0, Kind::RetainBlock, &Effect::RetainedBlockAmount),
        .RetainedDodge = tally.Sum(0.0, Kind::RetainDodge, &Effect::RetainedDodgeAmount),
        .CriticalChance = tally.Sum(kBaseCriticalChance, Kind::IncreaseCritChance, &Effect::CritChanceIncrease),
        .CriticalDamage = tally.Sum(kBaseCriticalDamage, Kind::IncreaseCritDamage, &Effect::CritDamageIncrease),
        .PetDamage = tally.Sum(1.0, Kind::IncreasePetDamageMultiplier, &Effect::PetDamageMultiplier),
        .SpikeDamage = tally.Sum(0.0, Kind::IncreasedSpikeDamage, &Effect::SpikeDamageIncrease),
    };
}

// Writes straight into the run while other trees are still to be evaluated. A modifier that trees
// can read belongs in ReadableModifiers instead, or results would depend on the order of these
// lines.
void UpdateCombatModifiers(GameData& run, const EffectTally& tally) {
    run.DamageMultiplier = tally.Sum(1.0, Kind::IncreaseDamageMultiplier, &Effect::DamageMultiplier);
    run.BlockMultiplier = tally.Sum(1.0, Kind::IncreaseBlockMultiplier, &Effect::BlockMultiplier);
    run.AdditionalPoison = tally.Sum(0.0, Kind::IncreasePoisonStacks, &Effect::IncreasePoisonAmount);
    run.FrostDamageIncrease = tally.Sum(0.0, Kind::FrostIncreasesDamage, &Effect::FrostDamageIncrease);
    run.LuckyChance = tally.Sum(kBaseLuckyChance, Kind::IncreaseLuckyChance, &Effect::LuckyChanceIncrease);
    run.EnemyDamageIncrease = tally.Sum(0.0f, Kind::IncreaseEnemyDamage, &Effect::EnemyDamageIncrease);
    run.EnemyHealthIncrease = tally.Sum(0.0f, Kind::IncreaseEnemyHealth, &Effect::EnemyHealthIncrease);
    // Healing reductions do not add up; the last one counts. It is a percentage, so 30 gives a
    // multiplier of 0.7, and from 100 upwards the multiplier stays at zero instead of turning
    // negative.
    const double healingReduction = tally.Last(Kind::ReduceHealing, &Effect::HealingReduction).value_or(0.0);
    run.HealingMultiplier = std::max(0.0, 1.0 - healingReduction / 100.0);
    run.CriticalHealingMultiplier = kCriticalHealing;
}

void UpdateMachineModifiers(GameData& run, const EffectTally& tally) {
    const StartConfiguration& start = *run.Fighter->Setting->StartConfiguration;
    run.MaxItemsPerRound = tally.Sum(start.MaxItemsPerRound, Kind::ChangeItemCapacity, &Effect::CapacityIncrease);
    run.FluffSpawnCount = tally.Sum(start.FluffCount, Kind::ChangeFluffAmount, &Effect::FluffIncrease);
    run.MinimumWaterLevel = tally.Sum(0.0f, Kind::MinimumWaterLevel, &Effect::MinimumWaterLevel);
    run.MagnetismMultiplier = tally.Sum(1.0f, Kind::IncreaseMagnetism, &Effect::MagnetismIncrease);
    run.EtherealStayChance = tally.Sum(0.0, Kind::IncreaseEtherealStayChance, &Effect::IncreaseEtherealStayChance);
    run.PropellerTime = tally.Sum(kBasePropellerSeconds, Kind::IncreasePropellerTime, &Effect::PropellerTimeIncrease);
    // The flag tells whether a timer applies, since the time is zero both without an effect and
    // with an effect whose value is zero.
    const std::optional<double> timer = tally.Last(Kind::ClawTimer, &Effect::ClawTimer);
    run.ClawTimerActive = timer.has_value();
    run.ClawTimer = static_cast<float>(timer.value_or(0.0));
}

void UpdateRewardModifiers(GameData& run, const EffectTally& tally) {
    // The difficulty lowers the base before perks add to it: 2 choices become 1, and a perk worth
    // 1 brings them back to 2.
    const int perkChoices = kBasePerkChoices - (run.Difficulty.ReducedPerkChoices ? 1 : 0);
    run.MaxPerkChoiceCount = tally.Sum(perkChoices, Kind::IncreasePerkChoiceCount, &Effect::PerkChoiceCountIncrease);
    run.RewardClawCount = tally.Sum(1, Kind::IncreaseRewardClawCount, &Effect::RewardClawIncrease);
    run.PriceReduction = tally.Sum(0.0, Kind::ReducePrices, &Effect::PriceReduction);
    run.CurrencyMultiplier = tally.Sum(1.0, Kind::IncreaseCurrencyGain, &Effect::CurrencyMultiplier);
    run.FortuneMultiplier = tally.Sum(1.0f, Kind::IncreaseFortuneTokenLuck, &Effect::FortuneIncrease);
    run.RareDropChanceIncrease = tally.Sum(0.0, Kind::IncreaseRareDrops, &Effect::RareDropChanceIncrease);
    run.DuplicationChance = tally.Sum(0.0f, Kind::DuplicateRandomItem, &Effect::DuplicationChance);
}

/// A lower maximum keeps the share of health that is left; a higher one keeps the amount that is missing.
void ChangeMaxHealth(FighterData& fighter, double maxHealth) {
    // With a new maximum of 80, health of 50 out of 100 becomes 40. Health above the old maximum
    // counts as full and becomes 80.
    if (fighter.MaxHealth > maxHealth) {
        fighter.Health = std::min(1.0, fighter.Health * (1.0 / fighter.MaxHealth)) * maxHealth;
    } else {
        // With 80 out of 100 and a new maximum of 120, the missing 20 stays and health becomes
        // 100. An unchanged maximum also comes here and leaves health as it was, unless it was
        // above the maximum, to which it is then cut.
        fighter.Health = maxHealth - std::max(fighter.MaxHealth - fighter.Health, 0.0);
    }
    // Both formulas need the old maximum, so it is replaced last.
    fighter.MaxHealth = maxHealth;
}

}  // namespace

bool Game::HasSpecialPerk(ESpecialPerkEffect kind) {
    return std::ranges::any_of(PerksAndPets(),
                               [kind](const EffectOwner& owner) { return owner.Find(kind) != nullptr; });
}

// Counts copies, not effects: a perk held three times adds 3 even if it carries the kind twice,
// and a pet adds 1.
int Game::GetSpecialPerkCount(ESpecialPerkEffect kind) {
    int count = 0;
    for (const EffectOwner& owner : PerksAndPets()) {
        count += owner.Find(kind) ? owner.Count : 0;
    }
    return count;
}

// None means no filter. Effects are repeated per copy, so a perk with two effects held three times
// gives six entries, and adding up the entries accounts for the stack. The entries point into the
// owners' effect lists, which have to stay alive.
std::vector<SpecialPerkEffectData> Game::GetAllSpecialPerks(ESpecialPerkEffect kind) {
    std::vector<SpecialPerkEffectData> effects;
    for (const EffectOwner& owner : PerksAndPets()) {
        for (int copy = 0; copy < owner.Count; ++copy) {
            for (const SpecialPerkEffect& effect : owner.Effects) {
                if (kind == ESpecialPerkEffect::None || effect.SpecialEffect == kind) {
                    effects.push_back({&effect, owner.BaseValues});
                }
            }
        }
    }
    return effects;
}

// Looks at perks alone, so an effect that comes from a pet makes HasSpecialPerk true and still
// gives an empty result here.
std::optional<SpecialPerkEffectData> Game::GetFirstSpecialPerk(ESpecialPerkEffect kind) {
    for (const EffectOwner& owner : OwnedPerks()) {
        if (const SpecialPerkEffect* effect = owner.Find(kind)) {
            return SpecialPerkEffectData{effect, owner.BaseValues};
        }
    }
    return std::nullopt;
}

void Game::UpdatePerks() {
    GameData& run = *Instance->Data;
    FighterData& fighter = *run.Fighter;
    const EffectTally tally(fighter);
    const ReadableModifiers readable = TallyReadableModifiers(run, tally);
    UpdateCombatModifiers(run, tally);
    UpdateMachineModifiers(run, tally);
    UpdateRewardModifiers(run, tally);

    // Trees would see the new figures from here on, so a further tally belongs above this point.
    run.CriticalChance = readable.CriticalChance;
    run.CriticalDamageMultiplier = readable.CriticalDamage;
    run.PetDamageMultiplier = readable.PetDamage;
    run.SpikeDamageIncrease = readable.SpikeDamage;
    fighter.RetainedBlock = readable.RetainedBlock;
    fighter.RetainedDodge = readable.RetainedDodge;
    ChangeMaxHealth(fighter, readable.MaxHealth);
}

}  // namespace Gameplay
