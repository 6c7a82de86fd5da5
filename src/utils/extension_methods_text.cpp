/*
 * Turns numbers, switches and enum values into text for display, compares numbers by a chosen rule
 * and converts a volume to decibels. A number to be shortened takes one of three ways by its size:
 * scientific form from 1e12, a band with a suffix from 1000, and a plain whole number below that.
 * Localization supplies the decimal separator and the words; an enum value without a text falls
 * back on its own name.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/core/random.h"
#include "utils/extension_methods.h"

namespace Utils {

namespace {

constexpr float kEqualityTolerance = 0.01f;
constexpr float kSilenceDecibels = -80.0f;
constexpr float kDecibelsPerDecade = 20.0f;
constexpr int kLargestRomanNumber = 3999;
constexpr double kFirstScientificNumber = 1e12;

/// The numbers from `From` up are shown in `Unit`s, cut to a multiple of `Step`.
struct CompactBand {
    double From;
    double Step;
    double Unit;
    char Suffix;
};

// The search takes the first band that fits, so the largest must come first. Each `Step` is a
// hundredth of its `From`, which leaves three digits for numbers up to ten times `From`.
constexpr std::array<CompactBand, 7> kCompactBands{{
    {1e9, 1e7, 1e9, 'B'},
    {1e8, 1e6, 1e6, 'M'},
    {1e7, 1e5, 1e6, 'M'},
    {1e6, 1e4, 1e6, 'M'},
    {1e5, 1e3, 1e3, 'K'},
    {1e4, 1e2, 1e3, 'K'},
    {1e3, 1e1, 1e3, 'K'},
}};

// Falling order matters, and so do the pairs such as CM and IV: `ToRoman` takes the largest value
// that still fits, again and again. 1994 becomes M (994 left), CM (94), XC (4) and IV.
constexpr std::array<std::pair<int, std::string_view>, 13> kRomanDigits{{{1000, "M"},
                                                                         {900, "CM"},
                                                                         {500, "D"},
                                                                         {400, "CD"},
                                                                         {100, "C"},
                                                                         {90, "XC"},
                                                                         {50, "L"},
                                                                         {40, "XL"},
                                                                         {10, "X"},
                                                                         {9, "IX"},
                                                                         {5, "V"},
                                                                         {4, "IV"},
                                                                         {1, "I"}}};

template <typename Number>
bool CompareNumbers(Number a, Number b, EComparisonType type) {
    // Only the two equality cases use the tolerance; the others compare exactly. Thus 5.005 counts
    // as equal to 5, but not as less than or equal to it.
    switch (type) {
        case EComparisonType::LessThan:
            return a < b;
        case EComparisonType::GreaterThan:
            return a > b;
        case EComparisonType::EqualTo:
            return std::abs(a - b) < kEqualityTolerance;
        case EComparisonType::NotEqualTo:
            return std::abs(a - b) > kEqualityTolerance;
        case EComparisonType::LessThanOrEqualTo:
            return a <= b;
        case EComparisonType::GreaterThanOrEqualTo:
            return a >= b;
    }
    return true;
}

/// `std::round` takes halves away from zero, which formatting would not; the quotient then prints in its shortest form.
std::string Scientific(double number) {
    constexpr double kThreeDecimals = 1000.0;
    // The logarithm needs a number above zero; the caller passes only finite ones from 1e12 up.
    int exponent = static_cast<int>(std::floor(std::log10(number)));
    double mantissa = std::round(number / (std::pow(10.0, exponent) / kThreeDecimals)) / kThreeDecimals;
    // Rounding can lift the mantissa to 10. 9.9996e12 gives 9999.6, rounded to 10000 and so 10,
    // which becomes 1 with the exponent raised to 13: "1E+13".
    if (mantissa >= 10.0) {
        mantissa = 1.0;
        ++exponent;
    }
    return fmt::format("{}E+{}", mantissa, exponent);
}

std::string WithLocalSeparator(std::string number) {
    const std::string* separator = Engine::Localization::Find("Common/DecimalSeparator");
    const std::size_t point = number.find('.');
    // A text without a point, such as "2K", is returned unchanged, as is any text when no
    // separator is defined.
    return separator && point != std::string::npos ? number.replace(point, 1, *separator) : number;
}

}  // namespace

bool ExtensionMethods::Compare(double a, double b, EComparisonType type) {
    return CompareNumbers(a, b, type);
}

bool ExtensionMethods::Compare(float a, float b, EComparisonType type) {
    return CompareNumbers(a, b, type);
}

double ExtensionMethods::GetRandomNumber(double minimum, double maximum) {
    return (maximum - minimum) * Engine::Random::Unseeded().NextDouble() + minimum;
}

std::string ExtensionMethods::ToCompactNumberString(double number) {
    // Must come first: infinity would pass the next test, and its infinite exponent cannot be
    // converted to an int. NaN would fail every comparison and reach the last line.
    if (!std::isfinite(number)) {
        return std::isnan(number) ? "NaN" : (number < 0.0 ? "-∞" : "∞");
    }
    if (number >= kFirstScientificNumber) {
        return Scientific(number);
    }
    // Negative numbers match no band and fall through to the plain form, so -12345 is shown in
    // full.
    for (const CompactBand& band : kCompactBands) {
        if (number >= band.From) {
            // 12345 falls in the band from 1e4: 123.45 steps are cut to 123, which is 12300, shown
            // as 12.3K. Cutting also keeps a number inside its band, so 999999 is 999K and never
            // 1000K.
            const double shown = std::floor(number / band.Step) * band.Step / band.Unit;
            return WithLocalSeparator(fmt::format("{}{}", shown, band.Suffix));
        }
    }
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.0f}", std::round(number) + 0.0);
}

std::string ExtensionMethods::ToRoman(int number) {
    if (number < 0 || number > kLargestRomanNumber) {
        throw std::out_of_range("insert value between 1 and 3999");
    }
    std::string numeral;
    for (const auto& [value, digits] : kRomanDigits) {
        for (; number >= value; number -= value) {
            numeral += digits;
        }
    }
    return numeral;
}

float ExtensionMethods::PercentageToDecibel(float volume) {
    // Full volume gives 0, half about -6, and 0.0001 reaches the lower limit of -80; anything
    // above 1 is held at 0. Zero and below are handled apart, because the logarithm of a negative
    // number is NaN, which `clamp` would let through.
    return volume > 0.0f ? std::clamp(kDecibelsPerDecade * std::log10(volume), kSilenceDecibels, 0.0f)
                         : kSilenceDecibels;
}

std::string ExtensionMethods::ToLocalizedString(bool value) {
    return Engine::Localization::Translate(value ? "Common/Boolean/On" : "Common/Boolean/Off");
}

std::string ExtensionMethods::LocalizeEnumValue(std::string_view enumeration, std::string_view value) {
    const std::string* text = Engine::Localization::Find(fmt::format("Enums/{}/{}", enumeration, value));
    // An entry that exists but is blank counts as missing, so the player sees the value's name
    // instead of nothing.
    return text && !text->empty() ? *text : std::string(value);
}

}  // namespace Utils
