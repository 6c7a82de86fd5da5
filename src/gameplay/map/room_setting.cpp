/*
 * Loads the settings for rooms and their enemy slots, and answers whether and how readily a room
 * may be placed on a floor. CanSpawn is the hard yes or no, while CalculateProbability gives the
 * weight; both look for this very setting, by address, among the rooms already placed. CreateRoom
 * then turns a setting into a live room in the dungeon. The combat and claw machine queries go by
 * RoomType alone.
 */
#include "gameplay/map/room_setting.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/machines/claws/claw_setting.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/npcs/npc_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/rooms/room.h"

namespace Gameplay {

namespace {

constexpr float kRepeatWeight = 1.0f;
constexpr float kFirstAppearanceFactor = 10.0f;
constexpr std::ptrdiff_t kFewestPayingSymbols = 3;

}  // namespace

FIELDS(EnemySpawnSetting) {
    fields.Positional();
    FIELD(Difficulty);
    FIELD(SpawnChance);
    FIELD(SpecificEnemy);
    FIELD(EnemySettings);
    FIELD(ReplaceEnemyIfCharacterIsPlaying);
    FIELD(Character);
    FIELD(Replacement);
}

// Sets both flags by whether the keys are present, not by what they hold.
bool EnemySpawnSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    SpecificEnemy = node.Find("EnemySettings") != nullptr;
    ReplaceEnemyIfCharacterIsPlaying = node.Find("Replacement") != nullptr;
    return false;
}

FIELDS(RoomSetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(RoomType).Required();
    FIELD(Template).Required();
    FIELD(FloorSpawnSetting);
    FIELD(OnlySpawnIfCharacterIsLocked);
    FIELD(Character);
    FIELD(Probability);
    FIELD(EnemySpawnSettings);
    FIELD(IsKeeperFight);
    FIELD(GamblingMachineType);
    FIELD(SlotMachineSettings);
    FIELD(LuckyWheelSettings);
    FIELD(ClawMachineItems);
    FIELD(SpawnCaptiveKeys);
    FIELD(SpawnSecretDoorItems);
    FIELD(DefaultLiquid);
    FIELD(ClawOrder);
    FIELD(NPC);
    FIELD(ReplaceNPCIfCharacterIsPlayed);
    FIELD(UnlockedCharacter);
    FIELD(ReplacementNPC);
    FIELD(NPCOffset);
    FIELD(CustomNPCLayer);
    FIELD(Layer);
    FIELD(OrderInLayer);
    FIELD(NPCSpeechBubbleImage);
}

bool RoomSetting::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& /*loader*/) {
    // Naming a replacement is what switches the replacement on, and giving an order in the layer
    // does the same for the custom layer.
    ReplaceNPCIfCharacterIsPlayed = node.Find("ReplacementNPC") != nullptr;
    CustomNPCLayer = node.Find("OrderInLayer") != nullptr;
    return false;
}

void RoomSetting::Validate(Engine::Validation& check) const {
    // The symbols matter only to a gambling room whose machine is a slot machine, so other rooms
    // pass unchecked.
    if (RoomType != EMapTileType::Gambling || GamblingMachineType != EGamblingMachineType::SlotMachine) {
        return;
    }
    // Counts entries rather than distinct rewards, so two symbols with the same reward count as
    // two.
    const auto paying = std::ranges::count_if(SlotMachineSettings, [](const SlotMachineSymbolSetting& symbol) {
        return symbol.Reward != ESlotMachineReward::Loss;
    });
    check.Require(paying >= kFewestPayingSymbols, "SlotMachineSettings", "needs three symbols that are not a loss");
}

bool RoomSetting::IsCombat() const {
    return IsBossFight() || RoomType == EMapTileType::Fight || RoomType == EMapTileType::HardFight;
}

bool RoomSetting::IsBossFight() const {
    // The IsKeeperFight flag plays no part here; a keeper's room is recognised by its type.
    return RoomType == EMapTileType::Bossfight || RoomType == EMapTileType::KeeperFight;
}

bool RoomSetting::IsClawMachineRoom() const {
    return RoomType == EMapTileType::Healing || RoomType == EMapTileType::MysteryClawMachine;
}

bool RoomSetting::CanSpawn(const std::vector<const RoomSetting*>& placedRooms) const {
    if (FloorSpawnSetting.OnlyOncePerFloor && std::ranges::count(placedRooms, this) > 0) {
        return false;
    }
    // With the restriction on but no Character set, the room never spawns.
    return !OnlySpawnIfCharacterIsLocked || (Character && Character->IsLocked());
}

float RoomSetting::CalculateProbability(const std::vector<const RoomSetting*>& placedRooms) const {
    // A Probability of 2 gives a weight of 20 until the room is placed. After that the weight is
    // 1, whatever Probability says.
    return std::ranges::count(placedRooms, this) > 0 ? kRepeatWeight : Probability * kFirstAppearanceFactor;
}

Engine::Ref<Room> RoomSetting::CreateRoom(Engine::Ref<Dungeon> dungeon) const {
    // The room hangs below the dungeon's own object and learns its dungeon and setting through
    // Init before anyone receives it.
    const Engine::Ref<Room> room = Engine::Instantiate(Template, &dungeon->Owner());
    room->Init(dungeon, this);
    return room;
}

}  // namespace Gameplay
