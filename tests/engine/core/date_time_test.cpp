/*
 * Checks calendar arithmetic, the local day and text parsing of DateTime, with a replaced clock
 * where the current time matters.
 */
#include "engine/core/date_time.h"

#include <limits>

#include "support/engine_test.h"

namespace Engine {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, TicksCountFromYearOneAndAreClampedToTheCalendar) {
    // 1969 years of 365 days and 477 leap days.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), (1969LL * 365 + 477) * 864'000'000'000);
    // Ticks outside the calendar stop at its first or last second instead of wrapping.
    EXPECT_EQ(DateTime(-5).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).ToString(), "9999-12-31 23:59:59");
    // 2024 is a leap year: half of 28 February plus all of the 29th makes 1.5 days.
    EXPECT_EQ(DateTime(2024, 3, 1).DaysSince(DateTime(2024, 2, 28, 12)), 1.5);
}

TEST_F(DateTimeTest, TodayIsTheLocalDay) {
    // The offset is in minutes: 23:30 plus 60 is 00:30 on the next day, which is also the next
    // year.
    DateTime::SetClock([] { return DateTime(2030, 12, 31, 23, 30); }, 60);
    EXPECT_EQ(DateTime::Today(), DateTime(2031, 1, 1));
}

TEST_F(DateTimeTest, ParsesItsOwnFormsAndNothingElse) {
    const DateTime moment(2031, 4, 9, 17, 5, 30);
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(DateTime::Parse(moment.ToIsoString()), moment);
    // The short form drops the seconds, so 17:05:30 comes back as 17:05:00.
    EXPECT_EQ(DateTime::Parse(moment.ToShortString()), moment.AddSeconds(-30));
    for (const char* text : {"", "2031-02-30", "2031-04-09 24:00", "2031-04-09 17", "09/04/2031", "2031-04-09x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
