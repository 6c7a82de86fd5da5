#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Gives a flags enumeration its bit operators. Place it after the enumeration, in the same namespace.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FLAG_OPERATORS(Enum)                                                                   \
    constexpr Enum operator|(Enum a, Enum b) {                                                 \
        return static_cast<Enum>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b)); \
    }                                                                                          \
    constexpr Enum operator&(Enum a, Enum b) {                                                 \
        return static_cast<Enum>(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b)); \
    }                                                                                          \
    constexpr Enum operator~(Enum a) {                                                         \
        return static_cast<Enum>(~static_cast<std::int64_t>(a));                               \
    }                                                                                          \
    constexpr Enum& operator|=(Enum& a, Enum b) {                                              \
        return a = a | b;                                                                      \
    }                                                                                          \
    constexpr Enum& operator&=(Enum& a, Enum b) {                                              \
        return a = a & b;                                                                      \
    }                                                                                          \
    static_assert(std::is_enum_v<Enum>)
// NOLINTEND(bugprone-macro-parentheses)

namespace Engine {

/// Whether `flags` holds every bit of `flag`.
template <class Enum>
constexpr bool HasFlag(Enum flags, Enum flag) {
    return (static_cast<std::int64_t>(flags) & static_cast<std::int64_t>(flag)) == static_cast<std::int64_t>(flag);
}

/// The names of an enumeration and of its values, as the compiler spells them.
struct EnumInfo {
    struct Entry {
        std::string_view Name;
        std::int64_t Value = 0;
    };

    std::string_view Name;
    std::vector<Entry> Entries;  ///< In ascending order of value.

    /// Empty for a value without a name.
    std::string_view NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

/// Names are found for the values from -1 up to this limit, and for single bits beyond it. An enumeration with other
/// values declares its own `constexpr int EnumScanLimit(EMine)` next to itself.
constexpr int EnumScanLimit(...) {
    return 130;
}

namespace Detail {

inline constexpr int kScannedBits = 31;

constexpr std::int64_t ScannedValue(int index, int limit) {
    return index <= limit ? index - 1 : std::int64_t{1} << (index - limit - 1);
}

template <class Enum, Enum... kValues>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

EnumInfo ParseEnumSpelling(std::string_view spelling, const std::vector<std::int64_t>& values);

template <class Enum, int kLimit, int... kIndices>
EnumInfo ScanEnum(std::integer_sequence<int, kIndices...>) {
    return ParseEnumSpelling(SpellValues<Enum, static_cast<Enum>(ScannedValue(kIndices, kLimit))...>(),
                             {static_cast<std::int64_t>(static_cast<Enum>(ScannedValue(kIndices, kLimit)))...});
}

}  // namespace Detail

template <class Enum>
const EnumInfo& DescribeEnum() {
    constexpr int kLimit = EnumScanLimit(Enum{});
    static const EnumInfo kInfo =
        Detail::ScanEnum<Enum, kLimit>(std::make_integer_sequence<int, kLimit + 1 + Detail::kScannedBits>());
    return kInfo;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    return DescribeEnum<Enum>().NameOf(static_cast<std::int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every named value, ascending.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumInfo::Entry& entry : DescribeEnum<Enum>().Entries) {
        values.push_back(static_cast<Enum>(entry.Value));
    }
    return values;
}

}  // namespace Engine
