#pragma once

#include "engine/scene/component.h"

namespace Gameplay {
class Combatant;
}

namespace UI {

/// The overlay that explains the combatants of a fight.
class CombatOverviewDisplay final : public Engine::Component {
    REFLECT(CombatOverviewDisplay, Engine::Component);

public:
    void Show(bool show);
    bool IsShown() const;
    Engine::Ref<Gameplay::Combatant> GetSelectedCombatant() const;
    void OnCombatantClicked(Engine::Ref<Gameplay::Combatant> combatant);
};

}  // namespace UI
