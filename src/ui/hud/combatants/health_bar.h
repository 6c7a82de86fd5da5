#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class CombatantData;
class StatusEffectData;
}  // namespace Gameplay

namespace UI {

class BlockDisplay;
class StatusEffectListDisplay;
class StrengthDisplay;

/// A combatant's health and, where its template has room for them, its block, strength and status effects.
class HealthBar final : public Engine::Component {
    REFLECT(HealthBar, Engine::Component);

public:
    Engine::Ref<Engine::Image> Bar;
    Engine::Ref<Engine::Label> Text;
    Engine::Ref<BlockDisplay> Block;
    Engine::Ref<StrengthDisplay> Strength;
    float Alpha = 1.0f;
    Engine::Ref<StatusEffectListDisplay> Buffs;
    Engine::Ref<StatusEffectListDisplay> Debuffs;

    void Init(std::shared_ptr<const Gameplay::CombatantData> data);
    void SetWidth(float width);
    void AddStatusEffect(const std::shared_ptr<Gameplay::StatusEffectData>& effect);
    void RemoveStatusEffect(const std::shared_ptr<Gameplay::StatusEffectData>& effect);

private:
    void Update() override;

    /// Null when the effect is not shown on this bar.
    StatusEffectListDisplay* FindListFor(const Gameplay::StatusEffectData& effect) const;

    std::shared_ptr<const Gameplay::CombatantData> _data;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace UI
