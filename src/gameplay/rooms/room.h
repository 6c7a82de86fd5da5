#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Gameplay {

class Dungeon;
class DungeonSpawnPositions;
class Enemy;
class EnemySetting;
class NPC;
class NPCSetting;
class RoomSetting;

enum class ERoomSpriteType {
    PerkBackground = 0,
    DeckBackground = 1,
    TooltipBackground = 2,
    ForegroundFrame = 3,
    ClawMachineBackground = 4,
    ClawMachineBasket = 5,
    ClawMachineTube = 6,
};

/// A picture with which a room dresses something outside its stage.
struct RoomSprite {
    REFLECT_STRUCT(RoomSprite);

    ERoomSpriteType Type = ERoomSpriteType::PerkBackground;
    const Engine::Sprite* Sprite = nullptr;
};

/// The stage of one room: its scenery, and the places where everyone stands.
class Room final : public Engine::Component {
    REFLECT(Room, Engine::Component);

public:
    Engine::Ref<Engine::SceneObject> PlayerPosition;
    std::vector<Engine::Ref<Engine::SceneObject>> PetPositons;
    std::vector<Engine::Ref<Engine::SceneObject>> SpawnPoints;  ///< The first is the farthest from the fighter.
    Engine::Ref<Engine::SceneObject> NPCSpawnPoint;
    std::vector<RoomSprite> Sprites;
    const RoomSetting* Setting = nullptr;
    Engine::Ref<Gameplay::Dungeon> Dungeon;
    bool PlayExitAnimation = false;  ///< The host waves the player off.
    bool AdjustEnemySpawnPoints = true;

    void Init(Engine::Ref<Gameplay::Dungeon> dungeon, const RoomSetting* setting);
    /// Null when the room has no picture of that kind.
    const Engine::Sprite* GetRoomSprite(ERoomSpriteType type) const;
    void AdjustSpawnPointPosition(const DungeonSpawnPositions* positions);

    // These put enemies on the stage; the caller adds them to the encounter
    std::vector<Engine::Ref<Enemy>> SpawnEnemies(const std::vector<const EnemySetting*>& enemies);
    Engine::Ref<Enemy> SpawnEnemy(const EnemySetting* enemy, int spawnPoint);
    /// The enemy at that place of the configuration's list, alone.
    std::vector<Engine::Ref<Enemy>> SpawnEnemyFromIndex(int index);
    std::vector<Engine::Ref<Enemy>> SpawnCompletelyRandomEnemies(Engine::Random& rng);
    /// None when the room has no host.
    Engine::Ref<NPC> SpawnNPC();
    /// Who `SpawnNPC` brings into a room of this kind, if anyone.
    static const NPCSetting* HostOf(const RoomSetting& setting);

    /// Closes the ranks of the pets, and spreads their spots to suit their number.
    void PetCountChanged();
    void ReorderPets();

private:
    void Start() override;

    Engine::Ref<Enemy> PlaceEnemy(const EnemySetting& enemy, int spawnPoint, Engine::Random& rng);

    int _previousPetCount = 0;
};

}  // namespace Gameplay
