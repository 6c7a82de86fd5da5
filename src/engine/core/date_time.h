#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A moment as a calendar and a wall clock show it.
struct CalendarTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// A date and time in ticks of 100 ns since the start of year 1, up to the end of year 9999.
/// It does not know its time zone: the holder knows whether a value is local or universal.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    /// The smallest value, which stands for "never".
    constexpr DateTime() = default;
    /// Ticks out of range, as a damaged file may hold, are clamped.
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    /// The local midnight that began this day.
    static DateTime Today();
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "2031-04-09", optionally followed by a space or "T" and "17:05" or "17:05:30".
    static std::optional<DateTime> Parse(std::string_view text);

    /// Replaces the system's clock and time zone, for tests and tools. An empty function brings them back.
    static void SetClock(std::function<DateTime()> utcNow, int localOffsetMinutes = 0);

    int64_t Ticks() const { return _ticks; }
    CalendarTime Calendar() const;
    int Year() const { return Calendar().Year; }
    int Month() const { return Calendar().Month; }
    int Day() const { return Calendar().Day; }
    /// This day at midnight.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const;
    /// This universal time in the local time zone.
    DateTime ToLocal() const;

    /// "2031-04-09 17:05:30", which reads the same way in every language.
    std::string ToString() const;
    /// "2031-04-09 17:05".
    std::string ToShortString() const;
    /// "2031-04-09T17:05:30".
    std::string ToIsoString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace Engine
