#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/settings/persistent_asset.h"

namespace Engine {
class Collider;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

class ClawMachine;
class ClawMachineBox;
class PickupItem;
class WaterLevel;

class ClawMachineBoxSetting final : public PersistentAsset {
    REFLECT(ClawMachineBoxSetting, PersistentAsset);

    Engine::Ref<ClawMachineBox> Template;
    /// Subtracted from the template's position. The phone layout sets its own.
    mutable Engine::Vec2 PositionOffset{0.0f};

    Engine::Ref<ClawMachineBox> CreateBox(ClawMachine& machine) const;
};

/// The cabinet of one room, with its walls and zones and the marks that claws and items go by.
/// Claws and items are its children, and so go when it does.
class ClawMachineBox final : public Engine::Component {
    REFLECT(ClawMachineBox, Engine::Component);

    using Point = Engine::Ref<Engine::SceneObject>;

    Point ClawReserveSpawnPoint;
    std::vector<Point> ClawSpawnPoints;  ///< The queue, which moves up from left to right.
    std::vector<Point> EnemyClawStartPoints;
    Point EnemyClawSpawnPoint;  ///< The height to which an enemy lifts its catch.
    Engine::Ref<Engine::Collider> EnemyClawItemTrigger;
    Engine::Ref<Engine::Collider> TopWallCollider;
    Point ClawDespawnPoint;
    std::vector<Point> ItemSpawnPoints;
    Point StartPosition;
    Point CenterPosition;
    Point LeftLimit;
    Point RightLimit;
    Point DropPosition;
    Point MagnetClawLowLimit;
    Point CaneClawLowLimit;
    Point LowLimit;
    Point Rail;
    Engine::Ref<Engine::Collider> BottomBorderWall;
    Engine::Ref<Engine::Collider> TargetBoxTrigger;  ///< The tray: an item that touches it is collected.
    Engine::Ref<Engine::Collider> DropZoneTrigger;   ///< Above the tray, where a claw's load is counted.
    Engine::Ref<Engine::Collider> DisableEffectsTrigger;
    Engine::Ref<Gameplay::WaterLevel> WaterLevel;
    Engine::Ref<Engine::Collider> MachineBounds;
    std::vector<Engine::Ref<Engine::Collider>> BottomColliders;
    Engine::Ref<Engine::SpriteRenderer> BoxBackgroundRenderer;
    Engine::Ref<Engine::SpriteRenderer> BasketRenderer;
    const ClawMachineBoxSetting* Setting = nullptr;

    void Init(ClawMachine& machine, const ClawMachineBoxSetting* setting);

    /// Both count combat items only.
    int CountItemsInDropZone() const;
    int CountIdenticalItemsInDropZone() const;
    std::vector<Engine::Ref<PickupItem>> GetItemsInEnemyClawTrigger() const;
    bool ShouldDisableEffects(const PickupItem& item) const;
    Engine::Vec2 GetRandomPositionInsideBox() const;
    Engine::Vec2 GetRandomPositionInsideWater() const;

    /// Drops back in whatever got out through the open top without being anyone's catch.
    void ReturnStrayItems() const;
    void OpenBottomHatch() const;
    void CloseBottomHatch() const;

private:
    void Start() override;
    void DressForRoom() const;
    Engine::Task MarkItemsNearExit();

    Engine::Ref<ClawMachine> _machine;
};

}  // namespace Gameplay
