/*
 * Keeps run statistics in one row per scope. SetStat writes only to the turn row, and EndScope
 * carries values towards the run row, so a wider scope lags behind until the narrower ones have
 * ended. Both go through Record, so a kind adds up or keeps its highest in the same way at each
 * step.
 */
#include "gameplay/run/statistic_data.h"

#include <algorithm>

#include "utils/binary_stream.h"

namespace Gameplay {

namespace {

// With 5 stored, a new 3 gives 8 for a kind that adds and leaves 5 for one that keeps its highest.
void Record(double& stored, std::size_t type, double value) {
    const bool adds = StatisticData::ShouldIncrement(static_cast<EStatisticType>(type));
    stored = adds ? stored + value : std::max(stored, value);
}

}  // namespace

void StatisticData::Init() {
    _statistics = {};
}

void StatisticData::SetStat(EStatisticType type, double value) {
    const auto index = static_cast<std::size_t>(type);
    Record(_statistics.front().at(index), index, value);
}

double StatisticData::GetStat(EStatisticType type, EStatisticScope scope) const {
    return _statistics.at(static_cast<std::size_t>(scope)).at(static_cast<std::size_t>(type));
}

void StatisticData::EndScope(EStatisticScope scopeToEnd) {
    // The run has no wider scope to roll into, so ending it works like ending the floor and keeps
    // scope + 1 in range.
    const int last = static_cast<int>(std::min(scopeToEnd, EStatisticScope::Floor));
    // Going from narrow to wide lets a turn's value travel through every ended scope in one call.
    for (int scope = 0; scope <= last; ++scope) {
        for (std::size_t type = 0; type < kTypeCount; ++type) {
            Record(_statistics[scope + 1][type], type, _statistics[scope][type]);
        }
        _statistics[scope] = {};
    }
}

bool StatisticData::ShouldIncrement(EStatisticType type) {
    using enum EStatisticType;
    return type != HighestBlock && type != HighestStrength && type != HighestCoinAmount && type != FloorReached &&
           type != HighestItemUseCount;
}

void StatisticData::Save(Utils::BinaryWriter& writer) const {
    writer.WriteCount(kScopeCount);
    for (std::uint32_t scope = 0; scope < kScopeCount; ++scope) {
        writer.WriteUInt32(scope);
        writer.WriteCount(kTypeCount);
        for (std::uint32_t type = 0; type < kTypeCount; ++type) {
            writer.WriteUInt32(type);
            writer.WriteDouble(_statistics[scope][type]);
        }
    }
}

void StatisticData::Load(Utils::BinaryReader& reader, std::uint32_t /*version*/) {
    Init();
    for (int scopes = reader.ReadCount(); scopes > 0; --scopes) {
        const std::uint32_t scope = reader.ReadUInt32();
        for (int entries = reader.ReadCount(); entries > 0; --entries) {
            const std::uint32_t type = reader.ReadUInt32();
            const double value = reader.ReadDouble();
            // Unknown numbers are still read in full before being dropped, so the reader stays in
            // step. Values absent from the save stay 0.
            if (scope < kScopeCount && type < kTypeCount) {
                _statistics[scope][type] = value;
            }
        }
    }
}

}  // namespace Gameplay
