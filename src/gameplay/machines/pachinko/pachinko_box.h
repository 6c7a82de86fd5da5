#pragma once

#include "engine/scene/component.h"
#include "gameplay/settings/persistent_asset.h"

namespace Engine {
class Body;
class Collider;
}  // namespace Engine

namespace Gameplay {

class PachinkoBoxSetting;

class PachinkoBucket final : public Engine::Component {
    REFLECT(PachinkoBucket, Engine::Component);

    Engine::Ref<Engine::Body> Rigidbody;
    Engine::Ref<Engine::Collider> Trigger;
    Engine::Ref<Engine::SceneObject> LeftLimit;
    Engine::Ref<Engine::SceneObject> RightLimit;
    float BucketMoveSpeed = 2.0f;

    /// One physics step of the way from limit to limit, to the right first.
    void Patrol();

private:
    bool _moveLeft = false;
};

/// The board of one room. The claw and the prize are its children.
class PachinkoBox final : public Engine::Component {
    REFLECT(PachinkoBox, Engine::Component);

    const PachinkoBoxSetting* Setting = nullptr;
    Engine::Ref<Engine::SceneObject> LeftClawLimit;
    Engine::Ref<Engine::SceneObject> RightClawLimit;
    Engine::Ref<Engine::SceneObject> ClawStartPosition;
    Engine::Ref<PachinkoBucket> NormalBucket;
    Engine::Ref<PachinkoBucket> LargeBucket;
    Engine::Ref<PachinkoBucket> ActiveBucket;
    Engine::Ref<Engine::Collider> FloorTrigger;

    void Init(const PachinkoBoxSetting* setting);
    bool IsInsideBucket(Engine::Collider& collider) const;
};

class PachinkoBoxSetting final : public PersistentAsset {
    REFLECT(PachinkoBoxSetting, PersistentAsset);

    Engine::Ref<PachinkoBox> Template;

    Engine::Ref<PachinkoBox> CreateBox(const Engine::Component& machine) const;
};

}  // namespace Gameplay
