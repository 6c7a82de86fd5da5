#pragma once

namespace Utils {

/// How a threshold condition compares a value with its limit. Equality allows a difference below 0.01.
enum class EComparisonType {
    LessThan = 0,
    GreaterThan = 1,
    EqualTo = 2,
    NotEqualTo = 3,
    LessThanOrEqualTo = 4,
    GreaterThanOrEqualTo = 5,
};

}  // namespace Utils
