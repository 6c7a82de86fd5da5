/*
 * Loads a screen layout's replacement positions and finds the set of pet positions whose size
 * equals the number of pets asked for.
 */
#include "gameplay/rooms/dungeon_spawn_positions.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Gameplay {

FIELDS(PetPositionEntry) {
    FIELD(PetPositions).Required();
}

FIELDS(DungeonSpawnPositions) {
    FIELD(ChangeRoomPosition);
    FIELD(RoomOffset);
    FIELD(ChangePlayerPosition);
    FIELD(PlayerPosition);
    FIELD(ChangePetPositions);
    FIELD(_petPositionEntries);
    FIELD(ChangeEnemyPositions);
    FIELD(EnemyPositions);
}

const std::vector<Engine::Vec2>* DungeonSpawnPositions::GetPositionsForPetCount(int petCount) const {
    for (const PetPositionEntry& entry : _petPositionEntries) {
        // Only an exact size matches, so 2 pets never borrow the entry for 3. If two entries have
        // the same size, the first wins.
        if (std::ssize(entry.PetPositions) == petCount) {
            return &entry.PetPositions;
        }
    }
    Engine::Log::Error("No Position Entries Found - returning Null. Please Add a Entry for {} in PetPosition Entries",
                       petCount);
    return nullptr;
}

}  // namespace Gameplay
