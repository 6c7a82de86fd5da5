/*
 * Builds an item of the claw machine out of its data and drives it through the physics steps until
 * it is collected or destroyed. `Init` adds the components; `ShowData` and `BuildCollider` turn
 * the data into picture and shape, and serve again when `ChangeData` swaps the data of a living
 * item. Effects go through `ApplyItemEffect`, which leaves its results in `_scale`, `_jumpAround`
 * and the body's material, and the next `FixedUpdate` turns the first two into size and jumps.
 * That step then hands the item to the machine at the tray or lets it work on its neighbours.
 */
#include "gameplay/machines/claw_machine/pickup_item.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/item_effects/modifications.h"
#include "gameplay/abilities/item_effects/update_item_effect_color.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/item_look.h"
#include "gameplay/items/item_material_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/claw_machine_box.h"
#include "gameplay/machines/liquid/water_level.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "utils/extension_methods.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

/// Without it, round items would roll for ever.
constexpr float kRoundAngularDamping = 5.0f;
constexpr float kAngularDamping = 0.05f;
/// An item whose surface is changed also shrinks by this factor.
constexpr float kResurfacedScale = 0.7f;
/// A haunted item jumps toward a whole point of the upper half of a square of this reach.
constexpr int kJumpReach = 10;
constexpr float kExplosionLift = 1.0f;
constexpr int kHighlightOrder = 2;

// True if at least one modification is of one of `Kinds` or derives from it: the fold tries one
// cast after another. An effect without modifications gives false.
template <class... Kinds>
bool Modifies(const ItemEffectSetting& effect) {
    return std::ranges::any_of(effect.ItemModifications, [](const auto& modification) {
        return (dynamic_cast<const Kinds*>(modification.get()) || ...);
    });
}

// One ability that the effect would improve is enough. A block that multiplies counts only with
// `multipliedBlockCounts`, which `CanApplyEffect` leaves off for the item's own abilities and sets
// for pet and lucky ones.
bool StrengthensAny(const ItemEffectSetting& effect, const std::vector<Ability>& abilities,
                    bool multipliedBlockCounts) {
    return std::ranges::any_of(abilities, [&](const Ability& ability) {
        const bool blocks = ability.Block.Enabled && (multipliedBlockCounts || !ability.Block.Multiply);
        return (ability.Damage.Enabled && Modifies<IncreaseDamage, SpreadDamage>(effect)) ||
               (blocks && Modifies<IncreaseBlock>(effect));
    });
}

}  // namespace

FIELDS(PickupItem) {}

// Goes by collider, not by item: an item with two colliders in the list comes back twice.
// Colliders whose owner is no item are passed over.
PickupList PickupItem::Among(const Engine::ColliderList& colliders) {
    PickupList items;
    for (const Engine::Collider* collider : colliders) {
        if (auto* item = collider->Owner().Get<PickupItem>()) {
            items.emplace_back(item);
        }
    }
    return items;
}

PickupList PickupItem::Within(Engine::Collider& area) {
    return Among(area.Overlap({.Layers = Runtime::Configuration->ItemsLayerMask}));
}

// The order matters. `Update` and `UpdateScale` read the data and the renderer, `ShowData` needs
// the colour updater, and `BuildCollider` may trace the sprite that `ShowData` has set. The object
// is switched off first and is still off on return.
void PickupItem::Init(Engine::Ref<ClawMachine> machine, std::shared_ptr<PickupItemData> data) {
    _machine = machine;
    Data = std::move(data);
    Owner().SetActive(false);
    Owner().SetParent(&machine->ClawMachineBox->Owner());

    RigidBody = &Owner().Add<Engine::Body>();
    RigidBody->SetMaterial(Runtime::Configuration->DefaultPhysicsMaterial);
    _spriteRenderer = &Owner().Add<Engine::SpriteRenderer>();
    _spriteRenderer->MaskInteraction = Engine::EMaskInteraction::VisibleOutsideMask;
    _spriteRenderer->Material = Runtime::Configuration->ItemSpriteMaterial;
    _colorUpdater = &Owner().Add<UpdateItemEffectColor>();
    Update();
    UpdateScale();
    ShowData();
    BuildCollider();
}

void PickupItem::ShowData() {
    Owner().SetLayer(Data->Material->Layer);
    const ItemLook look = ItemLook::Of(*Data);
    _spriteRenderer->Color = look.Tint;
    _spriteRenderer->Sprite = look.Picture;
    // A picture of 3 by 4 has a diagonal of 5, and so a radius of 2.5.
    Radius = glm::length(look.Picture->Size()) / 2.0f;
    _colorUpdater->Init(Data, _spriteRenderer, true);
}

// Density sits on the collider, so it has to be set again for each new one. The outline follows
// the sprite shown at this moment, which is why `ShowData` must run before.
void PickupItem::BuildCollider() {
    Engine::Destroy(MainCollider.Get());
    if (Data->Setting->HasCircleCollider) {
        auto& circle = Owner().Add<Engine::CircleCollider>();
        circle.SetRadius(Data->Setting->CircleColliderRadius);
        MainCollider = &circle;
    } else {
        auto& outline = Owner().Add<Engine::PolygonCollider>();
        outline.SetSprite(_spriteRenderer->Sprite);
        MainCollider = &outline;
    }
    MainCollider->SetDensity(Data->Material->Density);
    RigidBody->SetAngularDamping(Data->Setting->HasCircleCollider ? kRoundAngularDamping : kAngularDamping);
}

// Starts the item off with its start effects and nothing else. Freeing it also stamps the time, so
// that neighbours cannot glue it straight away. As duplicates are "allowed", an effect listed
// twice among the start effects is still applied once.
void PickupItem::HasSpawned() {
    UnGlue();
    Data->ActiveEffects.clear();
    for (const ItemEffectSetting* effect : Data->Setting->StartEffects) {
        ApplyItemEffect(this, effect, true);
    }
}

// The seed has to be copied before the old data is let go. With `keepCollider`, density and
// angular damping stay as they were along with the shape, because `BuildCollider` is the one place
// that sets them. `data` must not be null.
void PickupItem::ChangeData(std::shared_ptr<PickupItemData> data, bool keepSeed, bool keepCollider) {
    if (keepSeed) {
        data->Seed = Data->Seed;
    }
    Data = std::move(data);
    ShowData();
    if (!keepCollider) {
        BuildCollider();
    }
}

Engine::Vec2 PickupItem::Position() const {
    return RigidBody->Position();
}

void PickupItem::FixedUpdate() {
    if (IsDestroyed()) {
        return;
    }
    // An item cannot outlive its machine or box: everything below reaches through both.
    if (!_machine || !_machine->ClawMachineBox) {
        Engine::Destroy(Owner());
        return;
    }
    UpdateScale();
    UpdateHaunt();
    if (MainCollider->IsTouching(*_machine->ClawMachineBox->TargetBoxTrigger)) {
        // The machine gets the item while it is still whole; it is destroyed only afterwards. A
        // collected item no longer acts on its neighbours in this step.
        _machine->OnPickedUp(*this);
        Engine::Destroy(Owner());
    } else {
        UpdateProximityEffects();
    }
}

// Lifts each item similar to the highlighted one into the layer of the interface, not just a
// single item. Without a running game or a visible overview, it falls back to the normal layer.
void PickupItem::Update() {
    const UI::ItemOverlayDisplay* overview = Game::Instance ? Game::Instance->ClawMachineOverview.Get() : nullptr;
    const bool isHighlighted = overview && overview->IsShown() && UI::ItemOverlayDisplay::HighlightedItem &&
                               UI::ItemOverlayDisplay::HighlightedItem->IsSimilarTo(*Data);
    _spriteRenderer->SortingLayer = isHighlighted ? "DungeonUI" : "Items";
    _spriteRenderer->SortingOrder = isHighlighted ? kHighlightOrder : 0;
}

void PickupItem::OnDestroyRequested() {
    // Whoever destroys it, the machine's list never holds an item that is gone.
    if (_machine) {
        _machine->RemoveItem(this, false);
    }
}

// The two factors multiply: 0.7 from effects and 1.5 from the run give 1.05. Comparing floats
// exactly works here, since the same product was stored before. Glue is released first because the
// joints were welded at the old size. Items of other types than `Combat` keep their scale.
void PickupItem::UpdateScale() {
    const Engine::Vec2 scale{_scale * static_cast<float>(Game::Instance->Data->ItemScale)};
    if (Data->Setting->Type == EPickupItemType::Combat && Owner().LocalScale() != scale) {
        UnGlue();
        Owner().SetLocalScale(scale);
    }
}

// Delay and last jump both start at zero, so a newly haunted item need not wait for its first
// jump. After that, a new delay is drawn for each one.
void PickupItem::UpdateHaunt() {
    if (!_jumpAround || Engine::Time::Now() <= _lastJumpTime + _jumpDelay) {
        return;
    }
    _lastJumpTime = Engine::Time::Now();
    _jumpDelay = _jumpAround->JumpDelay.Random();
    const float force = _jumpAround->JumpForce.Random();
    const int x = Engine::Random::Shared().Next(-kJumpReach, kJumpReach);
    // Starting at 1 keeps the jump pointing upward and the vector longer than zero, so that it can
    // be normalized: (3, 4) becomes (0.6, 0.8).
    const int y = Engine::Random::Shared().Next(1, kJumpReach);
    // Multiplying by the mass gives light and heavy items the same change of speed: a drawn force
    // of 3 adds 3 units a second to either.
    RigidBody->AddForce(Engine::Normalized(Engine::Vec2(x, y)) * force * RigidBody->Mass(),
                        Engine::EForceMode::Impulse);
}

// `source` is just an identity to compare and is not read through. A call that is blocked, or
// whose effect does not suit the item, changes nothing.
void PickupItem::ApplyItemEffect(const void* source, const ItemEffectSetting* effect,
                                 bool allowDuplicatesFromSameSource) {
    const std::shared_ptr<ItemEffectData> held = Data->FindEffect(effect);
    const bool isBlocked = held && (allowDuplicatesFromSameSource || std::ranges::count(held->Sources, source) > 0);
    if (!isBlocked && CanApplyEffect(effect)) {
        Data->AddEffect(source, effect->GenerateData());
        // Looked up again, because `held` is empty when this is the first stack.
        ApplyItemModifications(*Data->FindEffect(effect));
    }
}

// Changes of size, haunting, use count and surface suit every item; the others need an ability or
// a chance that they can improve. One fitting modification lets the whole effect in. A null effect
// is refused, as is a second stack of one that does not stack.
bool PickupItem::CanApplyEffect(const ItemEffectSetting* effect) const {
    if (!effect || (!effect->Stackable && Data->HasEffect(effect))) {
        return false;
    }
    const PickupItemSetting& item = *Data->Setting;
    return Modifies<ChangeItemSize, HauntItem, IncreaseUseCount, ChangePhysicsMaterial>(*effect) ||
           (item.HasLuckyAbilities() && Modifies<IncreaseLuckyChance>(*effect)) ||
           StrengthensAny(*effect, item.Abilities, false) ||
           (item.HasPetAbilities && StrengthensAny(*effect, item.PetAbilities, true)) ||
           StrengthensAny(*effect, Data->GetLuckyAbilities(), true);
}

// Works through all stacks from the start instead of adding to the last result: two stacks of size
// 1.5 give 1.5 * 1.5 = 2.25. Luck builds up in the same way, by feeding the chance so far back in.
// For surface and haunting, the last modification wins.
void PickupItem::ApplyItemModifications(const ItemEffectData& effect) {
    _jumpAround.reset();
    Data->AdditionalLuckyChance = 0;
    const Engine::PhysicsMaterial* material = Runtime::Configuration->DefaultPhysicsMaterial;
    std::optional<float> scale;
    for (int stack = 0; stack < effect.Count; ++stack) {
        for (const auto& modification : effect.Setting->ItemModifications) {
            if (const auto* size = dynamic_cast<const ChangeItemSize*>(modification.get())) {
                scale = scale.value_or(1.0f) * Evaluate(size->Size);
            } else if (const auto* luck = dynamic_cast<const IncreaseLuckyChance*>(modification.get())) {
                Data->AdditionalLuckyChance = luck->CalculateLuckyChance(
                    Data->AdditionalLuckyChance, Game::Instance->Data->Fighter.get(), Data->BaseValues);
            } else if (const auto* surface = dynamic_cast<const ChangePhysicsMaterial*>(modification.get())) {
                material = surface->NewMaterial;
                scale = scale.value_or(1.0f) * kResurfacedScale;
            } else if (const auto* haunt = dynamic_cast<const HauntItem*>(modification.get())) {
                _jumpAround = Haunt{{Evaluate(haunt->MinHauntForce), Evaluate(haunt->MaxHauntForce)},
                                    {Evaluate(haunt->MinDelay), Evaluate(haunt->MaxDelay)}};
            }
        }
    }
    RigidBody->SetMaterial(material);
    // An effect that says nothing about size leaves the earlier scale alone. `UpdateScale` brings
    // the new one to the object.
    _scale = scale.value_or(_scale);
}

float PickupItem::Evaluate(const std::shared_ptr<CalculatedValue>& value) const {
    return static_cast<float>(value->GetValue(Game::Instance->Data->Fighter.get(), Data->BaseValues));
}

Engine::Task PickupItem::Explode(float radius, float strength) {
    const Engine::Vec2 center = Position();
    const Engine::QueryFilter items{.Layers = Runtime::Configuration->ItemsLayerMask};
    for (const PickupItem* item : Among(Engine::Physics::OverlapCircle(center, radius, items))) {
        Utils::ExtensionMethods::AddExplosionForce(*item->RigidBody, strength, center, kExplosionLift,
                                                   Engine::EForceMode::Impulse);
    }
    co_await Engine::NextFrame();
    // Something else may have destroyed the item during the frame of waiting.
    if (!IsDestroyed()) {
        Engine::Destroy(Owner());
    }
}

void PickupItem::PlayParticles(const Engine::Ref<Engine::ParticleSystem>& particles) const {
    if (particles) {
        const Engine::Ref<Engine::ParticleSystem> copy = Engine::Instantiate(particles, Position(), 0.0f);
        copy->Owner().SetLayer(Owner().Layer() + 1);
        copy->Play();
    }
}

// `liquid` is written in every case, and is null when the machine or its box is gone; the answer
// is then false.
bool PickupItem::IsSubmerged(const LiquidSetting*& liquid) const {
    const ClawMachineBox* box = _machine ? _machine->ClawMachineBox.Get() : nullptr;
    liquid = box ? box->WaterLevel->GetLiquid() : nullptr;
    return box && box->WaterLevel->IsSubmerged(*this);
}

}  // namespace Gameplay
