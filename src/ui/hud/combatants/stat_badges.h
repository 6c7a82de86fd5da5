#pragma once

#include <memory>
#include <string>

#include "ui/hud/tooltip_source.h"

namespace Engine {
class Label;
}

namespace Gameplay {
class CombatantData;
class StatSetting;
enum class EStatType;
}  // namespace Gameplay

namespace UI {

/// A combatant's block, shown while it has any.
class BlockDisplay final : public TooltipSource {
    REFLECT(BlockDisplay, Engine::Component);

public:
    Engine::Ref<Engine::Label> BlockLabel;

    void Init(std::shared_ptr<const Gameplay::CombatantData> data);
    void UpdateUi();
    void GetTooltip(std::string& title, std::string& description) const override;

private:
    std::shared_ptr<const Gameplay::CombatantData> _data;
};

/// A combatant's strength, shown while it is not 0.
class StrengthDisplay final : public TooltipSource {
    REFLECT(StrengthDisplay, Engine::Component);

public:
    Engine::Ref<Engine::Label> StrengthLabel;

    void Init(std::shared_ptr<const Gameplay::CombatantData> data);
    void UpdateUi();
    void GetTooltip(std::string& title, std::string& description) const override;

private:
    std::shared_ptr<const Gameplay::CombatantData> _data;
};

/// One of a combatant's values as the player reads it: rounded up, and compact.
std::string FormatStat(double value);

/// The configuration's first stat of that kind; null when it has none.
const Gameplay::StatSetting* FindStat(Gameplay::EStatType type);

}  // namespace UI
