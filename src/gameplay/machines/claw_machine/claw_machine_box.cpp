/*
 * Builds the physical box of the claw machine and answers questions about what lies in its zones.
 * CreateBox instantiates the template and hands it the machine through Init, which dresses it with
 * the room's sprites and starts a task that keeps marking items near the exit. The counting
 * methods look at the trigger areas afresh on each call, so they hold no state that could go
 * stale. The hatch methods switch the bottom colliders.
 */
#include "gameplay/machines/claw_machine/claw_machine_box.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/rooms/room.h"
#include "gameplay/run/game.h"

namespace Gameplay {
namespace {

constexpr float kExitCheckInterval = 0.1f;

Engine::Vec2 RandomPointIn(const Engine::Rect& area) {
    // Draws from the shared generator, not from the machine's own one.
    const float x = Engine::Random::Shared().Range(area.Min.x, area.Max.x);
    return {x, Engine::Random::Shared().Range(area.Min.y, area.Max.y)};
}

std::vector<const PickupItemSetting*> CombatItemsIn(Engine::Collider& area) {
    std::vector<const PickupItemSetting*> kinds;
    for (const PickupItem* item : PickupItem::Within(area)) {
        if (item->Data->Setting->Type == EPickupItemType::Combat) {
            // One entry per item, so a kind appears as often as it lies in the area;
            // CountIdenticalItemsInDropZone relies on these repeats.
            kinds.push_back(item->Data->Setting);
        }
    }
    return kinds;
}

}  // namespace

FIELDS(ClawMachineBoxSetting) {
    FIELD(Template).Required();
    FIELD(PositionOffset);
}

Engine::Ref<ClawMachineBox> ClawMachineBoxSetting::CreateBox(ClawMachine& machine) const {
    // The offset is subtracted: a template at (0, 5) with an offset of (0, 2) puts the box at (0,
    // 3).
    const Engine::Ref<ClawMachineBox> box =
        Engine::Instantiate(Template, Template->Owner().Position() - PositionOffset, 0.0f);
    box->Init(machine, this);
    return box;
}

FIELDS(ClawMachineBox) {
    FIELD(ClawReserveSpawnPoint).Required();
    FIELD(ClawSpawnPoints).Required();
    FIELD(EnemyClawStartPoints).Required();
    FIELD(EnemyClawSpawnPoint).Required();
    FIELD(EnemyClawItemTrigger).Required();
    FIELD(TopWallCollider).Required();
    FIELD(ClawDespawnPoint).Required();
    FIELD(ItemSpawnPoints).Required();
    FIELD(StartPosition).Required();
    FIELD(CenterPosition).Required();
    FIELD(LeftLimit).Required();
    FIELD(RightLimit).Required();
    FIELD(DropPosition).Required();
    FIELD(MagnetClawLowLimit).Required();
    FIELD(CaneClawLowLimit).Required();
    FIELD(LowLimit).Required();
    FIELD(Rail).Required();
    FIELD(BottomBorderWall).Required();
    FIELD(TargetBoxTrigger).Required();
    FIELD(DropZoneTrigger).Required();
    FIELD(DisableEffectsTrigger).Required();
    FIELD(WaterLevel).Required();
    FIELD(MachineBounds).Required();
    FIELD(BottomColliders);
    FIELD(BoxBackgroundRenderer).Required();
    FIELD(BasketRenderer).Required();
}

void ClawMachineBox::Init(ClawMachine& machine, const ClawMachineBoxSetting* setting) {
    _machine = &machine;
    Setting = setting;
    DressForRoom();
    StartTask(MarkItemsNearExit());
}

void ClawMachineBox::Start() {
    // Setting is filled by Init, so a box that reaches Start without having gone through it
    // removes itself.
    if (!Setting) {
        Engine::Destroy(Owner());
    }
}

void ClawMachineBox::DressForRoom() const {
    const RoomSetting* room = Game::GetCurrentRoom();
    // Without a room or a room template the sprites of the box's own template stay, as they do for
    // a type the room has no sprite for.
    if (!room || !room->Template) {
        return;
    }
    for (const auto& [renderer, type] : {std::pair(BoxBackgroundRenderer, ERoomSpriteType::ClawMachineBackground),
                                         std::pair(BasketRenderer, ERoomSpriteType::ClawMachineBasket)}) {
        if (const Engine::Sprite* sprite = room->Template->GetRoomSprite(type)) {
            renderer->Sprite = sprite;
        }
    }
}

Engine::Task ClawMachineBox::MarkItemsNearExit() {
    while (_machine) {
        // Clearing and marking happen without a suspension in between, so other tasks do not see
        // the marks half done. The marks can lag behind the items by the check interval, 0.1
        // seconds.
        for (PickupItem* item : _machine->CurrentItems) {
            item->IsNearExit = false;
        }
        for (PickupItem* item : PickupItem::Within(*DisableEffectsTrigger)) {
            item->IsNearExit = true;
        }
        co_await Engine::Seconds(kExitCheckInterval);
    }
}

int ClawMachineBox::CountItemsInDropZone() const {
    return static_cast<int>(CombatItemsIn(*DropZoneTrigger).size());
}

int ClawMachineBox::CountIdenticalItemsInDropZone() const {
    const std::vector<const PickupItemSetting*> kinds = CombatItemsIn(*DropZoneTrigger);
    int most = 0;
    for (const PickupItemSetting* kind : kinds) {
        // Counts each entry's kind over the whole list: for kinds A, B, A the result is 2. An
        // empty zone gives 0.
        most = std::max(most, static_cast<int>(std::ranges::count(kinds, kind)));
    }
    return most;
}

PickupList ClawMachineBox::GetItemsInEnemyClawTrigger() const {
    return PickupItem::Within(*EnemyClawItemTrigger);
}

bool ClawMachineBox::ShouldDisableEffects(const PickupItem& item) const {
    // Tests the contact at the moment of the call, unlike IsNearExit, which is refreshed at
    // intervals.
    return DisableEffectsTrigger->IsTouching(*item.MainCollider);
}

Engine::Vec2 ClawMachineBox::GetRandomPositionInsideBox() const {
    return RandomPointIn(MachineBounds->Bounds());
}

Engine::Vec2 ClawMachineBox::GetRandomPositionInsideWater() const {
    return RandomPointIn(WaterLevel->Trigger->Bounds());
}

void ClawMachineBox::ReturnStrayItems() const {
    std::size_t count = 0;
    for (const PickupItem* stray : GetItemsInEnemyClawTrigger()) {
        // Deals the strays out in turn: with 3 spawn points, five items go to points 0, 1, 2, 0,
        // 1. At least one spawn point must exist, since the count is the divisor.
        stray->RigidBody->SetPosition(ItemSpawnPoints[count++ % ItemSpawnPoints.size()]->Position());
    }
}

void ClawMachineBox::OpenBottomHatch() const {
    // With the colliders off, items are no longer held by them until CloseBottomHatch turns them
    // on again. The list is optional, and an empty one makes both methods do nothing.
    for (Engine::Collider* leaf : BottomColliders) {
        leaf->SetEnabled(false);
    }
}

void ClawMachineBox::CloseBottomHatch() const {
    for (Engine::Collider* leaf : BottomColliders) {
        leaf->SetEnabled(true);
    }
}

}  // namespace Gameplay
