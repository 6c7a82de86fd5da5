/*
 * Lets an item act on its neighbours, once in each physics step in which it is not collected.
 * `UpdateProximityEffects` checks the conditions of each effect and then runs the enabled actions
 * in a fixed order. Most of them look for their targets afresh through `FindTargets`, so that
 * little is carried over: the two effectors, the glue joints and the point that a wandering item
 * heads for. Each joint is kept by the item that made it, which is why `UnGlue` has to ask the
 * other items in the machine as well.
 */
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/effectors.h"
#include "engine/physics/joints.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/abilities/item_effects/proximity_effect.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

/// Seconds for which an item that was freed cannot be glued again.
constexpr double kGlueRespite = 0.1;
/// A wandering item picks a new point when it comes this close to the old one.
constexpr float kArrivalDistance = 0.5f;

// The shape is a trigger, so that it marks out the reach of the effector without being solid. It
// is added to the item's own object and recorded as the effector's area, where `Switch` finds it.
template <class Shape>
Shape& AddArea(Engine::Effector& effector) {
    auto& area = effector.Owner().Add<Shape>();
    area.SetTrigger(true);
    effector.Area = &area;
    return area;
}

// The effector is still missing until its action has run for the first time; there is nothing to
// switch then.
void Switch(Engine::Effector* effector, bool enable) {
    if (effector) {
        effector->SetEnabled(enable);
        effector->Area->SetEnabled(enable);
    }
}

}  // namespace

void PickupItem::UpdateProximityEffects() {
    if (IsNearExit) {
        // Repeated in each step near the exit, this keeps renewing `_unGlueTime`, so that no
        // neighbour can glue the item again there, nor for a moment after it has left.
        UnGlue();
    }
    for (const ProximityEffect& effect : Data->Setting->ProximityEffects) {
        const bool enable = effect.CheckConditions(*this);
        const auto run = [&](const ProximityAction& action, void (PickupItem::*update)(const ProximityEffect&)) {
            // An item that counts itself among its targets can eat itself.
            if (action.Enabled && enable && !IsDestroyed()) {
                (this->*update)(effect);
            }
        };
        // Outside `run`, which does nothing when the conditions fail: the effector has to be
        // switched off in just that case.
        if (effect.Magnetic.Enabled) {
            Switch(_pointEffector, enable);
        }
        if (effect.AirStream.Enabled) {
            Switch(_areaEffector, enable);
        }
        run(effect.Magnetic, &PickupItem::UpdateMagnet);
        run(effect.ItemEffect, &PickupItem::UpdateItemEffect);
        run(effect.UpgradeItems, &PickupItem::UpdateUpgrade);
        run(effect.ItemReplacement, &PickupItem::UpdateReplacement);
        run(effect.ConsumeItems, &PickupItem::UpdateConsume);
        run(effect.GlueItems, &PickupItem::UpdateGlue);
        run(effect.MoveAround, &PickupItem::UpdateMoveAround);
        run(effect.AirStream, &PickupItem::UpdateAirStream);
    }
    // Outside the loop, so that an item without any proximity effect feels the liquid too.
    _machine->ClawMachineBox->WaterLevel->ApplyEffect(*this);
}

// Asks whether the setting has such an effect at all; its conditions are not checked.
bool PickupItem::HasSplitBallEffect() const {
    return std::ranges::any_of(Data->Setting->ProximityEffects,
                               [](const ProximityEffect& effect) { return effect.SplitSlingshotBall.Enabled; });
}

// A null `target` lets every neighbour through. With `ApplyToSelf` the list comes back as it was
// found, this item included. Callers get a list of their own, so they can change or destroy items
// while they go through it.
PickupList PickupItem::FindTargets(const ProximityEffect& effect, const EffectTarget* target, float radius) {
    PickupList items = Among(Engine::Physics::OverlapCircle(Position(), radius));
    if (!effect.ApplyToSelf) {
        std::erase_if(items, [this, target](const Engine::Ref<PickupItem>& item) {
            return item.Get() == this || (target && !target->IsTarget(item));
        });
    }
    return items;
}

// Works both ways: the effector draws the others in, and the force at the end draws this item
// toward them. The effector is set up on the first run and keeps the values of that moment, while
// the item's own pull is worked out anew in each step.
void PickupItem::UpdateMagnet(const ProximityEffect& effect) {
    const Magnetic& magnet = effect.Magnetic;
    const float radius = Evaluate(magnet.Radius) * Game::Instance->Data->MagnetismMultiplier;
    const float strength = Evaluate(magnet.Strength);
    if (!_pointEffector) {
        _pointEffector = &Owner().Add<Engine::PointEffector>();
        _pointEffector->ColliderMask = magnet.Layer;
        // Negative, so that the effector pulls instead of pushing.
        _pointEffector->ForceMagnitude = -strength;
        _pointEffector->ForceMode = magnet.ForceMode;
        _pointEffector->DistanceScale = Evaluate(magnet.DistanceScale);
        AddArea<Engine::CircleCollider>(*_pointEffector).SetRadius(radius);
    }
    Engine::Vec2 pull{0.0f};
    for (const PickupItem* other : Among(Engine::Physics::OverlapCircle(Position(), radius, {magnet.Layer}))) {
        const Engine::Vec2 offset = other->Position() - Position();
        // The pull fades evenly with distance: with a radius of 4, a neighbour at distance 1
        // counts for 0.75, and one at distance 4 for nothing.
        pull += (1.0f - Engine::InverseLerp(0.0f, radius, glm::length(offset))) * Engine::Normalized(offset);
    }
    RigidBody->AddForce(pull * strength);
}

void PickupItem::UpdateItemEffect(const ProximityEffect& effect) {
    const auto& action = effect.ItemEffect;
    for (PickupItem* item : FindTargets(effect, &action.Target, Evaluate(action.Radius))) {
        // This item's data stands for the source. As duplicates from one source are refused here,
        // a neighbour that stays in reach gets one stack from this item and not another in each
        // step.
        item->ApplyItemEffect(Data.get(), action.Effect, false);
    }
}

void PickupItem::UpdateUpgrade(const ProximityEffect& effect) {
    for (PickupItem* item : FindTargets(effect, nullptr, Evaluate(effect.UpgradeItems.Radius))) {
        // Without this check, a neighbour in reach would be given new data in every step. The
        // upgrade keeps seed and collider, so the item goes on lying as it lay.
        if (item->Data->CanBeUpgraded()) {
            item->ChangeData(item->Data->GenerateUpdate(), true, true);
        }
    }
}

void PickupItem::UpdateReplacement(const ProximityEffect& effect) {
    const ReplaceItems& action = effect.ItemReplacement;
    for (PickupItem* item : FindTargets(effect, &action.Target, Evaluate(action.Radius))) {
        // Ends the replacement once the neighbour is what it should become. The new item can have
        // another outline, so its collider is built anew.
        if (item->Data->Setting != action.ItemReplacement) {
            item->ChangeData(action.ItemReplacement->GenerateData(), true, false);
        }
    }
}

void PickupItem::UpdateConsume(const ProximityEffect& effect) {
    const ConsumeItems& action = effect.ConsumeItems;
    for (PickupItem* item : FindTargets(effect, &action.Target, Evaluate(action.Radius))) {
        if (action.ShowParticleEffect && action.Particles) {
            // Turned as the eaten item lay, so that the crumbs fly off along it.
            Engine::Instantiate(action.Particles, item->Position(), item->RigidBody->Rotation())->Play();
        }
        if (action.PlaySound) {
            Platforms::AudioSystem::PlaySoundEffect(action.Sound);
        }
        // A base value of 4 and an amount of 2 give 8 when multiplied and 6 when added. The growth
        // comes once for each item eaten, and is left out when this item has no such base value.
        if (BaseValue* grown = action.ChangeBaseValues ? Data->GetBaseValue(action.BaseValue) : nullptr) {
            const float amount = Evaluate(action.ChangeAmount);
            grown->Value = action.Multiply ? grown->Value * amount : grown->Value + amount;
        }
        // Comes before the destruction, because `OnDestroyRequested` also removes the item, but
        // with false whatever its type.
        _machine->RemoveItem(item, item->Data->Setting->Type != EPickupItemType::Filler);
        Engine::Destroy(item->Owner());
    }
}

// Run in every step, it welds what has come into reach and clears away joints that are gone. The
// reach shrinks and grows with the item: a radius of 2 at scale 0.7 becomes 1.4.
void PickupItem::UpdateGlue(const ProximityEffect& effect) {
    const GlueItems& action = effect.GlueItems;
    if (action.RemoveGlue || IsNearExit) {
        ReleaseGluedItems();
        return;
    }
    // The handles of all items that are gone read as empty.
    UnGlueOtherItem(nullptr);
    for (const Engine::Ref<PickupItem>& item : FindTargets(effect, &action.Target, _scale * Evaluate(action.Radius))) {
        if (const auto* joint = _gluedItems.Find(item)) {
            // A joint that broke leaves an empty handle behind. This step just drops the entry;
            // the item can be welded again from the next one.
            if (!*joint) {
                _gluedItems.Remove(item);
            }
        } else if (item.Get() != this && Engine::Time::Now() - item->_unGlueTime > kGlueRespite) {
            _gluedItems[item] = &Engine::FixedJoint::Weld(*RigidBody, *item->RigidBody, kGlueStrength);
        }
    }
}

// The map is emptied before the first joint is destroyed, so `_gluedItems` no longer holds joints
// that are on their way out.
void PickupItem::ReleaseGluedItems() {
    for (const auto& [item, joint] : std::exchange(_gluedItems, {})) {
        Engine::Destroy(joint.Get());
    }
}

// Needs the machine, as the items that hold this one are found through its list.
void PickupItem::UnGlue() {
    _unGlueTime = Engine::Time::Now();
    ReleaseGluedItems();
    for (PickupItem* other : _machine->CurrentItems) {
        other->UnGlueOtherItem(this);
    }
}

// An empty handle matches the entries of items that are gone, which `UpdateGlue` uses to clear
// them out. The entry is removed after the loop, so that the map does not change while it is being
// read.
void PickupItem::UnGlueOtherItem(const Engine::Ref<PickupItem>& other) {
    for (const auto& [item, joint] : _gluedItems) {
        if (item.Get() == other.Get()) {
            Engine::Destroy(joint.Get());
        }
    }
    _gluedItems.Remove(other);
}

// Heads for a random point until it is close or its time is up, then picks another. Without a
// point yet, the way has length zero, which leads straight to picking one.
void PickupItem::UpdateMoveAround(const ProximityEffect& effect) {
    const MoveAround& action = effect.MoveAround;
    const float frequency = Evaluate(action.MoveFrequency);
    const Engine::Vec2 way = _moveTargetPoint.value_or(Position()) - Position();
    if (glm::length(way) > kArrivalDistance && frequency > Engine::Time::Now() - _moveTargetSetTime) {
        const float stride = Engine::kPhysicsStep * Evaluate(action.MoveSpeed);
        RigidBody->AddForce(Engine::Normalized(way) * stride);
        const float rotation = RigidBody->Rotation();
        // Turns the shorter way round by a share of the angle that is left: with 40 degrees to go
        // and a stride of 0.1, by 4. The clamp keeps a fast item from turning past its heading.
        RigidBody->SetRotation(rotation + Engine::DeltaAngle(rotation, Engine::AngleOf(way)) * Engine::Clamp01(stride));
    } else {
        const ClawMachineBox& box = *_machine->ClawMachineBox;
        _moveTargetPoint =
            action.OnlyMoveInsideWater ? box.GetRandomPositionInsideWater() : box.GetRandomPositionInsideBox();
        // The start is set up to half the allowed time ahead, so that items do not all turn at
        // once: with a frequency of 4, a point lasts from 4 to 6 seconds unless it is reached.
        _moveTargetSetTime = Engine::Time::Now() + Engine::Random::Shared().Range(0.0f, frequency / 2.0f);
    }
}

// There is nothing to do after the first run: the effector blows by itself, with the values it was
// given then, and `Switch` turns it on and off.
void PickupItem::UpdateAirStream(const ProximityEffect& effect) {
    if (_areaEffector) {
        return;
    }
    const Airstream& stream = effect.AirStream;
    _areaEffector = &Owner().Add<Engine::AreaEffector>();
    _areaEffector->ColliderMask =
        stream.PushAllItems ? Platforms::Runtime::Configuration->ItemsLayerMask : stream.EffectorLayer;
    _areaEffector->ForceMagnitude = Evaluate(stream.Strength);
    _areaEffector->ForceAngle = Evaluate(stream.Angle);
    auto& area = AddArea<Engine::BoxCollider>(*_areaEffector);
    area.SetSize({Evaluate(stream.Width), Evaluate(stream.Height)});
    area.SetOffset({Evaluate(stream.OffsetX), Evaluate(stream.OffsetY)});
}

}  // namespace Gameplay
