#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace Engine {
class BuoyancyEffector;
class Collider;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

class Combatant;
class LiquidSetting;
class PickupItem;

/// The liquid in the machine's box, which rises out of its floor. Levels run from 0 to 1.
class WaterLevel final : public Engine::Component {
    REFLECT(WaterLevel, Engine::Component);

    /// Up to this level the box counts as dry.
    static constexpr float kEmptyLevel = 0.01f;

    float StartY = 0.0f;  ///< The object's local height at level 0,
    float MaxY = 1.0f;    ///< and at level 1.
    Engine::Ref<Engine::Collider> Trigger;

    float GetWaterLevel() const { return _currentLevel; }
    /// Null until something has been poured.
    const LiquidSetting* GetLiquid() const { return _setting; }

    /// Takes a second for the whole height, and pours the default liquid if there is none. `source` may be empty.
    Engine::Task ChangeWaterLevel(Engine::Ref<Combatant> source, float level, Engine::Random& rnd);
    Engine::Task ChangeLiquid(const LiquidSetting* setting);
    /// Lowers the level by that much, but not below the run's minimum.
    Engine::Task DrainWater(float percentage);
    /// Stops one frame's worth short of the target.
    Engine::Task UpdateWaterLevel(float targetLevel, float time);
    void UpdateWaterLevel(float targetLevel);

    void ApplyEffect(PickupItem& item);
    bool IsSubmerged(const PickupItem& item) const;

private:
    void OnCreate() override;
    void SetLiquid(const LiquidSetting* setting);

    Engine::Ref<Engine::BuoyancyEffector> _buoyancy;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    float _currentLevel = 0.0f;
    const LiquidSetting* _setting = nullptr;
};

}  // namespace Gameplay
