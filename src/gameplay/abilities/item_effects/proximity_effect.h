#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/effectors.h"
#include "gameplay/abilities/effect_target.h"
#include "gameplay/abilities/item_effects/item_condition.h"
#include "gameplay/values/calculated_value.h"

namespace Engine {
class ParticleSystem;
}

namespace Platforms {
class SoundEffectSetting;
}

namespace Gameplay {

/// One thing that an item does to its surroundings. Amounts are evaluated for the fighter, with the item's values.
struct ProximityAction {
    REFLECT_STRUCT(ProximityAction);

    bool Enabled = false;  ///< Set by the action's mere presence in content.
    std::shared_ptr<CalculatedValue> Radius = MakeItemBaseValue();

    void AfterLoad() { Enabled = true; }
};

/// Pulls the items of `Layer` close, and is pulled towards them.
struct Magnetic final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(Magnetic);

    Engine::LayerMask Layer;
    Engine::EEffectorForceMode ForceMode = Engine::EEffectorForceMode::Constant;
    std::shared_ptr<CalculatedValue> Strength = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> DistanceScale = MakeNumber(1.0f);
};

struct ApplyItemEffect final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(ApplyItemEffect);

    EffectTarget Target;
    const ItemEffectSetting* Effect = nullptr;
};

struct UpgradeItems final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(UpgradeItems);
};

struct ReplaceItems final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(ReplaceItems);

    EffectTarget Target;
    const PickupItemSetting* ItemReplacement = nullptr;
};

/// Eats its neighbours, and may grow by each.
struct ConsumeItems final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(ConsumeItems);

    EffectTarget Target;
    bool ShowParticleEffect = false;
    Engine::Ref<Engine::ParticleSystem> Particles;
    bool PlaySound = false;
    const Platforms::SoundEffectSetting* Sound = nullptr;
    bool ChangeBaseValues = false;
    std::string BaseValue;
    std::shared_ptr<CalculatedValue> ChangeAmount = MakeItemBaseValue();
    bool Multiply = false;
};

struct GlueItems final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(GlueItems);

    EffectTarget Target;
    bool RemoveGlue = false;
};

/// Wanders from one random point of the box to the next.
struct MoveAround final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(MoveAround);

    bool OnlyMoveInsideWater = false;
    bool MoveTowardsItems = false;  ///< Not heeded, nor is `TargetItems`.
    EffectTarget TargetItems;
    std::shared_ptr<CalculatedValue> MoveSpeed = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> MoveFrequency = MakeItemBaseValue();  ///< Seconds until it picks a new point.
};

/// Blows at whatever lies in a box beside the item.
struct Airstream final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(Airstream);

    std::shared_ptr<CalculatedValue> Height = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> Width = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> OffsetX = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> OffsetY = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> Angle = MakeItemBaseValue();
    std::shared_ptr<CalculatedValue> Strength = MakeItemBaseValue();
    bool PushAllItems = false;
    Engine::LayerMask EffectorLayer;
};

/// Splits the slingshot's ball in two when it hits the item.
struct SplitSlingshotBall final : ProximityAction {
    using Super = ProximityAction;
    REFLECT_STRUCT(SplitSlingshotBall);
};

/// What an item does all the time while it lies in the machine. `PickupItem` carries it out in each physics step.
struct ProximityEffect {
    REFLECT_STRUCT(ProximityEffect);

    std::vector<ItemCondition> Conditions;
    bool ApplyToSelf = false;  ///< Every item in range is a target, this one included, whatever the filters say.
    Gameplay::Magnetic Magnetic;
    ApplyItemEffect ItemEffect;
    Gameplay::UpgradeItems UpgradeItems;
    ReplaceItems ItemReplacement;
    Gameplay::ConsumeItems ConsumeItems;
    Gameplay::GlueItems GlueItems;
    Gameplay::MoveAround MoveAround;
    Airstream AirStream;
    Gameplay::SplitSlingshotBall SplitSlingshotBall;

    bool CheckConditions(const PickupItem& pickupItem) const { return ItemCondition::CheckAll(Conditions, pickupItem); }
};

}  // namespace Gameplay
