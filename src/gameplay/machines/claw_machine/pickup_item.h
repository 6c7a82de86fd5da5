#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "gameplay/items/item_types.h"
#include "utils/range.h"

namespace Engine {
class AreaEffector;
class Body;
class Collider;
class ColliderList;
class FixedJoint;
class ParticleSystem;
class PointEffector;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

class CalculatedValue;
class Claw;
class ClawMachine;
class ItemEffectData;
class ItemEffectSetting;
class LiquidSetting;
class PickupItem;
class UpdateItemEffectColor;
struct EffectTarget;
struct ProximityEffect;

using PickupList = std::vector<Engine::Ref<PickupItem>>;
/// The joints that hold items, each until it breaks.
using ItemJoints = Engine::OrderedMap<Engine::Ref<PickupItem>, Engine::Ref<Engine::FixedJoint>>;

/// The body of an item in the machine. In each physics step it either finds itself in the tray and is collected, or
/// works on its neighbours (pickup_item_proximity.cpp).
class PickupItem final : public Engine::Component {
    REFLECT(PickupItem, Engine::Component);

    /// The pull at which glue gives way, an item's as well as a claw's.
    static constexpr float kGlueStrength = 75.0f;

    std::shared_ptr<PickupItemData> Data;
    std::shared_ptr<PickupItemData> DeckItem;  ///< What it was spawned from, if anything.
    float Radius = 0.0f;                       ///< Half the picture's diagonal, at scale 1.
    bool RemoveUpgradeWhenCollected = false;   ///< Upgraded as it spawned: `DeckItem` returns to the pool instead.
    bool UseTwiceWhenCollected = false;
    bool RemoveWhenCollected = false;  ///< Temporary: it does not return to the pool.
    bool IsNearExit = false;
    bool HasBeenRemoved = false;  ///< A slingshot's ball has taken it.
    Engine::Ref<Engine::Body> RigidBody;
    Engine::Ref<Engine::Collider> MainCollider;

    /// The items that those colliders belong to.
    static PickupList Among(const Engine::ColliderList& colliders);
    /// The items that touch `area`.
    static PickupList Within(Engine::Collider& area);

    void Init(Engine::Ref<ClawMachine> machine, std::shared_ptr<PickupItemData> data);
    void HasSpawned();
    void OnClawChanged(const Engine::Ref<Claw>& /*currentClaw*/) { UseTwiceWhenCollected = false; }
    Engine::Vec2 Position() const;

    /// With `allowDuplicatesFromSameSource`, and despite its name, any stack of the effect blocks another; without it,
    /// only one from this source does.
    void ApplyItemEffect(const void* source, const ItemEffectSetting* effect, bool allowDuplicatesFromSameSource);
    bool CanApplyEffect(const ItemEffectSetting* effect) const;
    void ChangeData(std::shared_ptr<PickupItemData> data, bool keepSeed, bool keepCollider);
    /// Throws the neighbours aside, and is gone for good a frame later.
    Engine::Task Explode(float radius, float strength);
    /// Plays a copy of the effect where the item is. Accepts an empty handle.
    void PlayParticles(const Engine::Ref<Engine::ParticleSystem>& particles) const;

    /// `liquid` is the machine's, whether or not the item lies in it.
    bool IsSubmerged(const LiquidSetting*& liquid) const;
    bool HasSplitBallEffect() const;

    /// Frees it from all that it holds, and from all that holds it.
    void UnGlue();
    void UnGlueOtherItem(const Engine::Ref<PickupItem>& other);

private:
    /// The restlessness of a haunted item.
    struct Haunt {
        Utils::Range JumpForce;
        Utils::Range JumpDelay;
    };

    void FixedUpdate() override;
    void Update() override;
    void OnDestroyRequested() override;

    void ShowData();
    void BuildCollider();
    void UpdateScale();
    void UpdateHaunt();
    void ApplyItemModifications(const ItemEffectData& effect);
    /// For the fighter, with this item's base values.
    float Evaluate(const std::shared_ptr<CalculatedValue>& value) const;

    void UpdateProximityEffects();
    PickupList FindTargets(const ProximityEffect& effect, const EffectTarget* target, float radius);
    void UpdateMagnet(const ProximityEffect& effect);
    void UpdateItemEffect(const ProximityEffect& effect);
    void UpdateUpgrade(const ProximityEffect& effect);
    void UpdateReplacement(const ProximityEffect& effect);
    void UpdateConsume(const ProximityEffect& effect);
    void UpdateGlue(const ProximityEffect& effect);
    void UpdateMoveAround(const ProximityEffect& effect);
    void UpdateAirStream(const ProximityEffect& effect);
    void ReleaseGluedItems();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<ClawMachine> _machine;
    Engine::Ref<UpdateItemEffectColor> _colorUpdater;
    float _scale = 1.0f;  ///< From item effects; the run's item scale comes on top.

    std::optional<Haunt> _jumpAround;
    float _jumpDelay = 0.0f;
    double _lastJumpTime = 0.0;

    std::optional<Engine::Vec2> _moveTargetPoint;
    double _moveTargetSetTime = 0.0;
    Engine::Ref<Engine::PointEffector> _pointEffector;
    Engine::Ref<Engine::AreaEffector> _areaEffector;
    double _unGlueTime = 0.0;
    ItemJoints _gluedItems;
};

}  // namespace Gameplay
