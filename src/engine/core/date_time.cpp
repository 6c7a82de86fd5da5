/*
 * Converts between tick counts, calendar fields, text and the system's clock. Every constructor
 * from ticks or fields ends in one clamp, so arithmetic stops at the ends of the range and does
 * not overflow. The current time, in universal and local form, passes through `UtcNow` and
 * `LocalOffsetSeconds`, which both consult one replaceable clock shared by the whole process.
 * `std::chrono` does the calendar work, so ticks are shifted by the days between year 1 and 1970
 * on the way in and out.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * DateTime::kTicksPerDay;
// The last tick of year 9999: 3,652,059 days lie between the start of year 1 and the start of year
// 10000.
constexpr int64_t kMaxTicks = 3'652'059 * DateTime::kTicksPerDay - 1;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3'600;
constexpr int kSecondsPerDay = 86'400;

// The offset counts only while `UtcNow` holds a function.
struct ReplacedClock {
    std::function<DateTime()> UtcNow;
    int LocalOffsetMinutes = 0;
};

ReplacedClock& Replacement() {
    static ReplacedClock clock;
    return clock;
}

std::chrono::year_month_day ToCivil(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

// The zone's offset at that very moment, so summer time follows the date converted, not today's.
// It falls back to 0 if the system cannot convert the time.
int64_t LocalOffsetSeconds(DateTime utc) {
    if (Replacement().UtcNow) {
        return int64_t{Replacement().LocalOffsetMinutes} * kSecondsPerMinute;
    }
    const std::time_t seconds = (utc.Ticks() - kUnixEpochTicks) / DateTime::kTicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0;
}

/// Takes one of `separators`, if any are given, and a number of exactly `digits` digits off the front of `text`.
bool TakeNumber(std::string_view& text, std::string_view separators, size_t digits, int& number) {
    const size_t start = separators.empty() ? 0 : 1;
    if (text.size() < start + digits || (start > 0 && separators.find(text.front()) == std::string_view::npos)) {
        return false;
    }
    const char* end = text.data() + start + digits;
    // The end check refuses fields with too few digits, such as "4-" for two. A signed parse would
    // accept "-4", hence the test for negative numbers. On failure `text` stays as it was, which
    // `Parse` relies on.
    if (std::from_chars(text.data() + start, end, number).ptr != end || number < 0) {
        return false;
    }
    text.remove_prefix(start + digits);
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

// The month must be from 1 to 12. A day past the end of its month runs on into the next: 30
// February 2031 becomes 2 March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(kUnixEpochTicks +
               std::chrono::sys_days(ToCivil(year, month, day)).time_since_epoch().count() * kTicksPerDay +
               (hour * kSecondsPerHour + minute * kSecondsPerMinute + second) * kTicksPerSecond) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    if (Replacement().UtcNow) {
        return Replacement().UtcNow();
    }
    using TickDuration = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long, so finer digits of the system clock are cut off.
    return DateTime(kUnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count());
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    CalendarTime time;
    const bool hasDate = TakeNumber(text, "", 4, time.Year) && TakeNumber(text, "-", 2, time.Month) &&
                         TakeNumber(text, "-", 2, time.Day);
    // Checked here because the constructor would carry 30 February over instead of refusing it.
    if (!hasDate || !ToCivil(time.Year, time.Month, time.Day).ok()) {
        return std::nullopt;
    }
    if (TakeNumber(text, " T", 2, time.Hour)) {
        if (!TakeNumber(text, ":", 2, time.Minute)) {
            return std::nullopt;
        }
        // Seconds are optional, so the result is ignored. If they are malformed, they stay in
        // `text` and the check for leftovers below refuses them.
        TakeNumber(text, ":", 2, time.Second);
    }
    if (!text.empty() || time.Hour > 23 || time.Minute > 59 || time.Second > 59) {
        return std::nullopt;
    }
    return DateTime(time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second);
}

void DateTime::SetClock(std::function<DateTime()> utcNow, int localOffsetMinutes) {
    // Sets function and offset together, so no offset from an earlier replacement lingers.
    Replacement() = {std::move(utcNow), localOffsetMinutes};
}

CalendarTime DateTime::Calendar() const {
    const std::chrono::year_month_day civil{
        std::chrono::sys_days(std::chrono::days(_ticks / kTicksPerDay - kDaysBeforeUnixEpoch))};
    // Seconds since midnight: 61,530 gives hour 17, then 330 left over for minute 5, and second
    // 30.
    const auto seconds = static_cast<int>(_ticks % kTicksPerDay / kTicksPerSecond);
    return {.Year = static_cast<int>(civil.year()),
            .Month = static_cast<int>(static_cast<unsigned>(civil.month())),
            .Day = static_cast<int>(static_cast<unsigned>(civil.day())),
            .Hour = seconds / kSecondsPerHour,
            .Minute = seconds % kSecondsPerHour / kSecondsPerMinute,
            .Second = seconds % kSecondsPerMinute};
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % kTicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    // The clamp comes before rounding because a huge double does not fit an `int64_t`. Two values
    // of at most `kMaxTicks` can still be added without overflow, and the constructor clamps the
    // sum.
    return DateTime(_ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * kSecondsPerDay);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / kTicksPerSecond;
}

double DateTime::DaysSince(DateTime earlier) const {
    return SecondsSince(earlier) / kSecondsPerDay;
}

// Calling this on a value that is already local adds the offset twice.
DateTime DateTime::ToLocal() const {
    return DateTime(_ticks + LocalOffsetSeconds(*this) * kTicksPerSecond);
}

std::string DateTime::ToString() const {
    return fmt::format("{}:{:02}", ToShortString(), Calendar().Second);
}

std::string DateTime::ToShortString() const {
    const CalendarTime time = Calendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", time.Year, time.Month, time.Day, time.Hour, time.Minute);
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString();
    std::ranges::replace(text, ' ', 'T');
    return text;
}

}  // namespace Engine
