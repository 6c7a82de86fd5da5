/*
 * Raises, lowers and tints the liquid in the box, and lets it act on items that touch it.
 * ChangeWaterLevel and DrainWater work out a target and hand it to the timed UpdateWaterLevel,
 * which sets the level frame by frame through the immediate one. Level and liquid are kept apart:
 * a box may have a liquid and still stand dry. OnCreate must run first, since it finds the
 * effector and the renderer that the other methods use.
 */
#include "gameplay/machines/liquid/water_level.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/combatants/combatant.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/liquid/liquid_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

constexpr float kSmallestChange = 0.001f;
/// A fighter who fills the box beyond this raises an event.
constexpr float kFilledLevel = 0.5f;
constexpr float kDrainSeconds = 1.0f;
constexpr float kTintFadeSeconds = 0.1f;

/// A synchronous run cannot wait for a pause to end.
float FrameTime() {
    const float delta = Engine::Time::Delta();
    // A delta of zero would not move progress on, and the loops below would not end.
    return delta == 0.0f && Engine::InSynchronousRun() ? Engine::kPhysicsStep : delta;
}

}  // namespace

FIELDS(WaterLevel) {
    FIELD(StartY);
    FIELD(MaxY);
    FIELD(Trigger).Required();
}

void WaterLevel::OnCreate() {
    _buoyancy = Owner().Get<Engine::BuoyancyEffector>();
    _renderer = Owner().Get<Engine::SpriteRenderer>();
    UpdateWaterLevel(0.0f);
}

void WaterLevel::UpdateWaterLevel(float targetLevel) {
    _currentLevel = targetLevel;
    Owner().SetLocalPosition({Owner().LocalPosition().x, Engine::Lerp(StartY, MaxY, targetLevel)});
}

Engine::Task WaterLevel::UpdateWaterLevel(float targetLevel, float time) {
    targetLevel = std::max(targetLevel, 0.0f);
    if (std::abs(targetLevel - _currentLevel) <= kSmallestChange) {
        co_return;
    }
    if (targetLevel >= 1.0f) {
        Game::Instance->Data->Statistics.SetStat(EStatisticType::TotalTimesWaterFilled, 1.0);
    }
    const float start = _currentLevel;
    float progress = 0.0f;
    while (progress < 1.0f && Exists()) {
        // The level is set before progress grows, so the target itself is not reached: from 0 to 1
        // in one second, with frames of 0.25 seconds, it ends at 0.75.
        UpdateWaterLevel(Engine::Lerp(start, targetLevel, progress));
        co_await Engine::NextFrame();
        progress += FrameTime() / time;
    }
}

Engine::Task WaterLevel::ChangeWaterLevel(Engine::Ref<Combatant> source, float level, Engine::Random& rnd) {
    level = Engine::Clamp01(level);
    if (level == _currentLevel) {
        co_return;
    }
    if (!_setting) {
        SetLiquid(Platforms::Runtime::Configuration->DefaultLiquid);
        // SetLiquid leaves the tint alone; here it changes at once, without the fade of
        // ChangeLiquid.
        _renderer->Color = _setting->Color;
    }
    co_await UpdateWaterLevel(level, std::abs(_currentLevel - level));
    // Stopping short is what tells a rise from a fall here.
    if (source && source->IsFighter() && level > kFilledLevel && level > _currentLevel) {
        // Rising from 0.2 to 0.8 may stop at 0.78, and 0.8 is above that; falling from 0.9 to 0.6
        // may stop at 0.62, and 0.6 is not.
        co_await Combatant::ExecuteStatusEffectsOnAll(AbilityTriggerType::OnLiquidFilledIntoMachine, rnd, source);
    }
}

Engine::Task WaterLevel::DrainWater(float percentage) {
    // At level 0.6 with a minimum of 0.2, draining 0.5 aims for 0.2 rather than 0.1.
    return UpdateWaterLevel(std::max(Game::Instance->Data->MinimumWaterLevel, _currentLevel - percentage),
                            kDrainSeconds);
}

void WaterLevel::SetLiquid(const LiquidSetting* setting) {
    _setting = setting;
    _buoyancy->Density = setting->Density;
}

Engine::Task WaterLevel::ChangeLiquid(const LiquidSetting* setting) {
    // Density and effect switch at once; only the tint fades, and in a dry box even that is
    // immediate.
    SetLiquid(setting);
    const Engine::Color start = _renderer->Color;
    float progress = _currentLevel > 0.0f ? 0.0f : 1.0f;
    while (_renderer) {
        _renderer->Color = progress < 1.0f ? Engine::Lerp(start, setting->Color, progress) : setting->Color;
        if (progress >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame();
        progress += FrameTime() / kTintFadeSeconds;
    }
}

bool WaterLevel::IsSubmerged(const PickupItem& item) const {
    return _currentLevel > kEmptyLevel && Trigger->IsTouching(*item.MainCollider);
}

void WaterLevel::ApplyEffect(PickupItem& item) {
    if (!_setting || _setting->Effect == ELiquidEffectType::None ||
        !_setting->Target.IsTarget(Engine::Ref<PickupItem>(&item)) || !IsSubmerged(item)) {
        return;
    }
    if (_setting->Effect == ELiquidEffectType::ApplyItemEffect) {
        item.ApplyItemEffect(this, _setting->ItemEffect, false);
    } else if (item.Data->Setting != _setting->ItemReplacement) {
        // An item that already is the replacement is left alone; otherwise each call would make it
        // anew.
        item.ChangeData(_setting->ItemReplacement->GenerateData(), _setting->KeepItemColliders, false);
    }
}

}  // namespace Gameplay
