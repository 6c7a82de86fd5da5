#pragma once

#include "engine/assets/reflect.h"
#include "engine/core/date_time.h"

namespace Gameplay {

/// On which floors, and on which dates, a room or a floor template may appear.
struct FloorSpawnSetting {
    REFLECT_STRUCT(FloorSpawnSetting);

    bool DontSpawn = false;
    bool SpecificFloor = false;  ///< Pins it to `Floor`, where it goes before everything that is not pinned.
    int Floor = 0;
    int MinFloor = 0;
    bool HasMaximumFloor = false;
    int MaxFloor = 0;
    bool OnlyOncePerFloor = false;  ///< For rooms.

    bool SeasonalRoom = false;   ///< Only in a window of each year, which ends at New Year at the latest.
    bool EasterHoliday = false;  ///< The window opens on Good Friday rather than on the start date.
    int StartMonth = 1;
    int StartDay = 1;
    int StartHourUTC = 0;
    int DurationInDays = 0;

    /// With `prio`, whether it is pinned to this floor; without, whether it is unpinned and allowed there.
    bool ShouldSpawn(int floor, bool prio) const;
    bool IsInSeason(Engine::DateTime utcNow) const;
    static Engine::DateTime EasterSunday(int year);

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

}  // namespace Gameplay
