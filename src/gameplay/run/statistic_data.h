#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Utils {
class BinaryReader;
class BinaryWriter;
}  // namespace Utils

namespace Gameplay {

/// Saves hold the numbers.
enum class EStatisticScope {
    Turn = 0,
    Fight = 1,
    Floor = 2,
    Run = 3,
};

/// Saves hold the numbers.
enum class EStatisticType {
    EnemiesKilled = 0,
    TotalAttackDamageDealt = 1,
    TotalDamageAvoided = 2,
    TotalSelfDamageDealt = 3,
    TotalBlockGained = 4,
    TotalStrengthGained = 5,
    TotalDamageReflected = 6,
    TotalAmountHealed = 7,
    HighestBlock = 8,
    HighestStrength = 9,
    TotalTimeInSeconds = 10,
    TotalCoinsGained = 11,
    HighestCoinAmount = 12,
    ItemsRerolled = 13,
    FloorReached = 14,
    TotalTimesWaterFilled = 15,
    HighestItemUseCount = 16,
};

/// The numbers of a run. Each is recorded into the current turn and rolls into the next wider scope when one ends.
class StatisticData {
public:
    static constexpr std::size_t kScopeCount = static_cast<std::size_t>(EStatisticScope::Run) + 1;
    static constexpr std::size_t kTypeCount = static_cast<std::size_t>(EStatisticType::HighestItemUseCount) + 1;

    /// Sets every value to 0.
    void Init();
    /// Adds to the turn's value or, for the kinds that keep a record, raises it.
    void SetStat(EStatisticType type, double value);
    /// Counts only what has rolled into `scope` so far.
    double GetStat(EStatisticType type, EStatisticScope scope) const;
    /// Rolls every scope up to and including this one into the next. The run's values are never cleared.
    void EndScope(EStatisticScope scopeToEnd);
    void CollectStatistics() { EndScope(EStatisticScope::Fight); }
    /// Whether values of this kind add up, rather than keep their highest.
    static bool ShouldIncrement(EStatisticType type);

    void Save(Utils::BinaryWriter& writer) const;
    void Load(Utils::BinaryReader& reader, std::uint32_t version);

private:
    std::array<std::array<double, kTypeCount>, kScopeCount> _statistics{};
};

}  // namespace Gameplay
