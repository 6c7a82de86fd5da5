/*
 * Sets up the stage of a room, moves its standing places to suit the screen layout, and puts
 * enemies, a host and pets on them. Init must come first, since it stores the Dungeon and Setting
 * that the spawning and pet methods read. Each enemy spawn ends in PlaceEnemy, which uses the
 * index of the spot for both the place and the drawing order. When the number of pets changes,
 * PetCountChanged first hands the pets their spots and then moves the spots themselves.
 */
#include "gameplay/rooms/room.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/npcs/npc.h"
#include "gameplay/pets/pet.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/dungeon_spawn_positions.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/array_utils.h"

namespace Gameplay {
namespace {

constexpr int kFirstEnemyOrder = 3;
constexpr int kRandomEnemyAttempts = 3;
constexpr double kFurtherEnemyChance = 0.75;
constexpr float kSpotMoveSeconds = 0.2f;
constexpr float kPetWalkSeconds = 0.5f;

// Stops at the end of the shorter list: with 4 spots and 3 positions, the first three move and the
// fourth stays where it was.
void PlaceAll(const std::vector<Engine::Ref<Engine::SceneObject>>& spots, const std::vector<Engine::Vec2>& positions) {
    for (std::size_t i = 0; i < std::min(spots.size(), positions.size()); ++i) {
        spots[i]->SetLocalPosition(positions[i]);
    }
}

}  // namespace

FIELDS(RoomSprite) {
    fields.Positional();
    FIELD(Type).Required();
    FIELD(Sprite).Required();
}

FIELDS(Room) {
    FIELD(PlayerPosition).Required();
    FIELD(PetPositons);
    FIELD(SpawnPoints);
    FIELD(NPCSpawnPoint);
    FIELD(Sprites);
    FIELD(AdjustEnemySpawnPoints);
}

// Init fills Setting, so it has to run before Start, or the owner of the room is destroyed.
void Room::Start() {
    // One that was only put into a scene to be looked at.
    if (!Setting) {
        Engine::Destroy(Owner());
    }
}

void Room::Init(Engine::Ref<Gameplay::Dungeon> dungeon, const RoomSetting* setting) {
    Dungeon = dungeon;
    Setting = setting;
    PlayExitAnimation = setting->RoomType == EMapTileType::MysteryClawMachine;
    // Needs no check for a missing layout, since the method returns at once on null and the spots
    // stay as they were.
    AdjustSpawnPointPosition(dungeon->SpawnPositionSetting);
    if (const Engine::Ref<Engine::Image> frame = Game::Instance->DarkForegroundImage) {
        frame->SetSprite(GetRoomSprite(ERoomSpriteType::ForegroundFrame));
    }
}

const Engine::Sprite* Room::GetRoomSprite(ERoomSpriteType type) const {
    // The first match wins when a type is listed twice.
    const auto found = std::ranges::find(Sprites, type, &RoomSprite::Type);
    return found != Sprites.end() ? found->Sprite : nullptr;
}

void Room::AdjustSpawnPointPosition(const DungeonSpawnPositions* positions) {
    if (!positions) {
        return;
    }
    if (positions->ChangePlayerPosition) {
        PlayerPosition->SetLocalPosition(positions->PlayerPosition);
    }
    if (positions->ChangeEnemyPositions && AdjustEnemySpawnPoints) {
        if (SpawnPoints.empty()) {
            return;
        }
        PlaceAll(SpawnPoints, positions->EnemyPositions);
    }
    if (positions->ChangePetPositions && !PetPositons.empty()) {
        // Asks by the number of spots, not of pets: a room with 3 spots takes the entry with 3
        // positions. PetCountChanged later asks by the pets that are really there.
        if (const auto* spots = positions->GetPositionsForPetCount(static_cast<int>(PetPositons.size()))) {
            PlaceAll(PetPositons, *spots);
        }
    }
}

std::vector<Engine::Ref<Enemy>> Room::SpawnEnemies(const std::vector<const EnemySetting*>& enemies) {
    std::vector<Engine::Ref<Enemy>> spawned;
    for (const EnemySetting* enemy : enemies) {
        // The count so far is the next spot, so three enemies get spots 0, 1 and 2. The checked
        // lookup in PlaceEnemy throws when there are more enemies than SpawnPoints.
        spawned.push_back(SpawnEnemy(enemy, static_cast<int>(spawned.size())));
    }
    return spawned;
}

Engine::Ref<Enemy> Room::SpawnEnemy(const EnemySetting* enemy, int spawnPoint) {
    // Uses a generator of its own, so spawning this way does not advance a random sequence that
    // the caller relies on.
    Engine::Random random = Engine::Random::Unseeded();
    return PlaceEnemy(*enemy, spawnPoint, random);
}

std::vector<Engine::Ref<Enemy>> Room::SpawnEnemyFromIndex(int index) {
    return {SpawnEnemy(Platforms::Runtime::Configuration->Enemies.at(index), 0)};
}

std::vector<Engine::Ref<Enemy>> Room::SpawnCompletelyRandomEnemies(Engine::Random& rng) {
    // A copy, so that dropping the kinds marked DontSpawn leaves the shared configuration as it
    // is.
    std::vector<const EnemySetting*> kinds = Platforms::Runtime::Configuration->Enemies;
    std::erase_if(kinds, [](const auto* kind) { return kind->Difficulty == EEnemyDifficulty::DontSpawn; });
    std::vector<Engine::Ref<Enemy>> spawned;
    for (int attempt = 0; attempt < kRandomEnemyAttempts && !kinds.empty(); ++attempt) {
        // The first try places an enemy without drawing a chance. The other two succeed with 0.75
        // each, so the room gets one to three enemies, 2.5 on average, and none only when no kind
        // is left.
        if (spawned.empty() || rng.NextDouble() < kFurtherEnemyChance) {
            const EnemySetting* kind = Utils::ArrayUtils::RandomItem(kinds, rng);
            spawned.push_back(PlaceEnemy(*kind, static_cast<int>(spawned.size()), rng));
        }
    }
    return spawned;
}

Engine::Ref<Enemy> Room::PlaceEnemy(const EnemySetting& enemy, int spawnPoint, Engine::Random& rng) {
    const Engine::Ref<Enemy> placed =
        enemy.GenerateData(rng)->CreateEnemy(Dungeon, SpawnPoints.at(spawnPoint), spawnPoint);
    // Spots 0, 1 and 2 give the orders 3, 2 and 1, so no two spots share one.
    placed->Renderer->SortingOrder = kFirstEnemyOrder - spawnPoint;
    return placed;
}

const NPCSetting* Room::HostOf(const RoomSetting& setting) {
    // The flag is tested first, so the running game is read only for rooms that can swap their
    // host. Either choice may be null, which SpawnNPC takes as no host.
    const bool hostIsPlaying =
        setting.ReplaceNPCIfCharacterIsPlayed && Game::Instance->Data->Fighter->Setting == setting.UnlockedCharacter;
    return hostIsPlaying ? setting.ReplacementNPC : setting.NPC;
}

Engine::Ref<NPC> Room::SpawnNPC() {
    const NPCSetting* host = HostOf(*Setting);
    if (!host) {
        return {};
    }
    const Engine::Ref<NPC> npc = host->GenerateData().CreateNPC(Dungeon, NPCSpawnPoint);
    if (Setting->CustomNPCLayer) {
        npc->Renderer->SortingLayer = Engine::RenderSettings::Get().SortingLayers.at(Setting->Layer);
        npc->Renderer->SortingOrder = Setting->OrderInLayer;
    }
    // Added to where CreateNPC left the host, so the offset shifts that place rather than
    // replacing it.
    npc->Owner().SetPosition(npc->Owner().Position() + Setting->NPCOffset);
    return npc;
}

void Room::PetCountChanged() {
    // Comes before the check for a layout, so the pets close ranks even when their spots do not
    // move.
    ReorderPets();
    if (!Dungeon->SpawnPositionSetting) {
        return;
    }
    const int count = static_cast<int>(Dungeon->Pets.size());
    if (count == 0) {
        for (const Engine::Ref<Engine::SceneObject>& spot : PetPositons) {
            Engine::Tweens::Kill(*spot);
        }
        return;
    }
    const auto* positions = Dungeon->SpawnPositionSetting->GetPositionsForPetCount(count);
    if (!positions) {
        return;
    }
    for (std::size_t i = 0; i < std::min(PetPositons.size(), positions->size()); ++i) {
        Engine::SceneObject& spot = *PetPositons[i];
        // Ends the slide of an earlier change, so that two tweens do not pull one spot towards
        // different places.
        Engine::Tweens::Kill(spot);
        // For a lone pet after a remembered count of 0, the spot jumps into place; otherwise it
        // slides there over 0.2 seconds.
        if (count == 1 && _previousPetCount == 0) {
            spot.SetLocalPosition((*positions)[i]);
        } else {
            Engine::Tweens::LocalMove(spot, (*positions)[i], kSpotMoveSeconds).SetEase(Engine::EEase::InOutSine);
        }
    }
    _previousPetCount = count;
}

void Room::ReorderPets() {
    int position = 0;
    for (const Engine::Ref<Pet>& pet : Dungeon->Pets) {
        // Numbers follow the order of the list from 0: when the middle one of three pets leaves,
        // the last goes from 2 to 1. Each pet needs a spot, as the lookup below throws without
        // one.
        pet->PetData()->Position = position;
        pet->ReorderPosition(PetPositons.at(position++), kPetWalkSeconds);
    }
}

}  // namespace Gameplay
