#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/abilities/status_effects/status_effect_types.h"
#include "ui/hud/tooltip_source.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class CombatantData;
class StatusEffectData;
}  // namespace Gameplay

namespace UI {

/// The icon of one stack. It flashes when the stack arrives, and whenever the stack asks for it.
class StatusEffectDisplay final : public TooltipSource {
    REFLECT(StatusEffectDisplay, Engine::Component);

public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Label> AmountLabel;
    std::shared_ptr<Gameplay::StatusEffectData> Effect;

    void Init(std::shared_ptr<Gameplay::StatusEffectData> effect);
    void GetTooltip(std::string& title, std::string& description) const override;

private:
    void Update() override;

    void Flash(bool scaleDown) const;

    bool _wasInit = false;
    bool _firstFrame = false;
};

/// The icons of a combatant's buffs, or of its debuffs.
class StatusEffectListDisplay final : public Engine::Component {
    REFLECT(StatusEffectListDisplay, Engine::Component);

public:
    static constexpr std::size_t MaxEffects = 10;

    Engine::Ref<Engine::SceneObject> ListParent;
    Engine::Ref<StatusEffectDisplay> Template;
    std::vector<Engine::Ref<StatusEffectDisplay>> Effects;

    void Init(const Gameplay::CombatantData& owner, Gameplay::EStatusEffectType effectType);
    void Add(const std::shared_ptr<Gameplay::StatusEffectData>& effect);
    void Remove(const std::shared_ptr<Gameplay::StatusEffectData>& effect);
    void CleanUp();
};

}  // namespace UI
