#pragma once

#include <memory>
#include <string>

#include "gameplay/abilities/effect_target.h"
#include "gameplay/run/statistic_data.h"
#include "gameplay/unlocks/unlock_condition.h"
#include "gameplay/values/calculated_value.h"
#include "utils/comparison_type.h"

namespace Gameplay {

class ItemEffectSetting;

/// A condition that holds when some figure of the running game compares well with a limit.
class ThresholdCondition : public UnlockCondition {
    REFLECT(ThresholdCondition, UnlockCondition);

public:
    Utils::EComparisonType ComparisonType = Utils::EComparisonType::GreaterThanOrEqualTo;
    double CompareValue = 0.0;
    Utils::TranslationTerm DescriptionTerm;  ///< May show the limit as `{[Value]}`.

    std::string GetDescription() const override;

protected:
    bool Passes(double value) const;
};

/// Counts the items in the machine that carry an effect.
class ItemEffecCountCondition final : public ThresholdCondition {
    REFLECT(ItemEffecCountCondition, ThresholdCondition);

public:
    const ItemEffectSetting* Effect = nullptr;

    bool Check(const GameData* data) const override;
};

class StatisticUnlockCondition final : public ThresholdCondition {
    REFLECT(StatisticUnlockCondition, ThresholdCondition);

public:
    EStatisticScope Scope = EStatisticScope::Turn;
    EStatisticType Type = EStatisticType::EnemiesKilled;

    bool Check(const GameData* data) const override;
};

/// Evaluates `Value` for the fighter.
class PlayerValueCondition final : public ThresholdCondition {
    REFLECT(PlayerValueCondition, ThresholdCondition);

public:
    std::shared_ptr<CalculatedValue> Value;

    bool Check(const GameData* data) const override;
};

/// Evaluates `Value` for each enemy; one is enough.
class AnyEnemyValueCondition final : public ThresholdCondition {
    REFLECT(AnyEnemyValueCondition, ThresholdCondition);

public:
    std::shared_ptr<CalculatedValue> Value;

    bool Check(const GameData* data) const override;
};

class DeckItemCountCondition final : public ThresholdCondition {
    REFLECT(DeckItemCountCondition, ThresholdCondition);

public:
    EffectTarget ItemFilter;

    bool Check(const GameData* data) const override;
};

class PetCountCondition final : public ThresholdCondition {
    REFLECT(PetCountCondition, ThresholdCondition);

public:
    bool Check(const GameData* data) const override;
};

/// Counts the copies of the deck's most common item.
class DuplicateItemCountCondition final : public ThresholdCondition {
    REFLECT(DuplicateItemCountCondition, ThresholdCondition);

public:
    bool Check(const GameData* data) const override;
};

}  // namespace Gameplay
