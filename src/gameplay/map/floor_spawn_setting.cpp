/*
 * Decides whether a room or floor template may appear on a given floor and date. LoadShorthand
 * derives the flags from the keys present in the content; ShouldSpawn then checks the off switch
 * and the season before it looks at floors. The season is measured from a fixed date or from Good
 * Friday, worked out from EasterSunday.
 */
#include "gameplay/map/floor_spawn_setting.h"

#include "engine/assets/fields.h"

namespace Gameplay {

namespace {

constexpr int kDaysFromGoodFridayToEaster = 2;

}  // namespace

FIELDS(FloorSpawnSetting) {
    FIELD(DontSpawn);
    FIELD(SpecificFloor);
    FIELD(Floor);
    FIELD(MinFloor);
    FIELD(HasMaximumFloor);
    FIELD(MaxFloor);
    FIELD(OnlyOncePerFloor);
    FIELD(SeasonalRoom);
    FIELD(EasterHoliday);
    FIELD(StartMonth);
    FIELD(StartDay);
    FIELD(StartHourUTC);
    FIELD(DurationInDays);
}

bool FloorSpawnSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    // Presence counts, not the value, so an entry that names floor 0 is pinned as well.
    SpecificFloor = node.Find("Floor") != nullptr;
    HasMaximumFloor = node.Find("MaxFloor") != nullptr;
    SeasonalRoom = node.Find("DurationInDays") != nullptr;
    return false;
}

bool FloorSpawnSetting::ShouldSpawn(int floor, bool prio) const {
    if (DontSpawn || (SeasonalRoom && !IsInSeason(Engine::DateTime::UtcNow()))) {
        return false;
    }
    if (prio) {
        // A template pinned to floor 5 passes here for 5 and fails below for every floor; its
        // minimum and maximum play no part.
        return SpecificFloor && floor == Floor;
    }
    return !SpecificFloor && floor >= MinFloor && (!HasMaximumFloor || floor <= MaxFloor);
}

bool FloorSpawnSetting::IsInSeason(Engine::DateTime utcNow) const {
    // The start is taken in the current year: a window of 30 days from 20 December is closed in
    // January, when the next start still lies ahead.
    const Engine::DateTime start = EasterHoliday ? EasterSunday(utcNow.Year()).AddDays(-kDaysFromGoodFridayToEaster)
                                                 : Engine::DateTime(utcNow.Year(), StartMonth, StartDay, StartHourUTC);
    const double elapsed = utcNow.DaysSince(start);
    return elapsed >= 0.0 && elapsed <= DurationInDays;
}

Engine::DateTime FloorSpawnSetting::EasterSunday(int year) {
    // The Gregorian computus: the Sunday after the first full moon of spring, counted from 22 March.
    const int lunarCycle = year % 19;
    const int century = year / 100;
    const int yearOfCentury = year % 100;
    const int lunarCorrection = (century - (century + 8) / 25 + 1) / 3;
    const int toFullMoon = (19 * lunarCycle + century - century / 4 - lunarCorrection + 15) % 30;
    const int toSunday = (32 + 2 * (century % 4) + 2 * (yearOfCentury / 4) - toFullMoon - yearOfCentury % 4) % 7;
    // Nearly always 0. For 1981 the sums are 29 and 6 with one week too many, which gives 19 April
    // rather than 26 April.
    const int weeksTooLate = (lunarCycle + 11 * toFullMoon + 22 * toSunday) / 451;
    // For 2024 toFullMoon is 4 and toSunday is 5, so Easter falls nine days after 22 March, on 31
    // March.
    return Engine::DateTime(year, 3, 22).AddDays(toFullMoon + toSunday - 7 * weeksTooLate);
}

}  // namespace Gameplay
