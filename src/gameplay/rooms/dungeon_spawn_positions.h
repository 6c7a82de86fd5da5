#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Gameplay {

/// Where the pets stand when there are as many of them as positions here.
struct PetPositionEntry {
    REFLECT_STRUCT(PetPositionEntry);

    std::vector<Engine::Vec2> PetPositions;
};

/// Moves the places on the stage of every room, to suit a screen layout.
class DungeonSpawnPositions final : public Engine::Asset {
    REFLECT(DungeonSpawnPositions, Engine::Asset);

public:
    bool ChangeRoomPosition = false;
    Engine::Vec2 RoomOffset{};
    bool ChangePlayerPosition = false;
    Engine::Vec2 PlayerPosition{};
    bool ChangePetPositions = false;
    bool ChangeEnemyPositions = false;
    std::vector<Engine::Vec2> EnemyPositions;

    /// Null, with an error in the log, when there is no entry for that many pets.
    const std::vector<Engine::Vec2>* GetPositionsForPetCount(int petCount) const;

private:
    std::vector<PetPositionEntry> _petPositionEntries;
};

}  // namespace Gameplay
