#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Gameplay {
class Combatant;
class EnemyData;
class StatusEffectData;
enum class EStatType;
}  // namespace Gameplay

namespace UI {

class EffectListItem;
class EnemyIntentListItem;
class HoverSprite;

/// The overlay that explains the combatants of a fight, one at a time. It takes turns with the machine's overview.
class CombatOverviewDisplay final : public Engine::Component {
    REFLECT(CombatOverviewDisplay, Engine::Component);

public:
    /// Raised whenever the details have been filled anew.
    static inline Engine::Event<> OnCombatantSelected;

    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<Engine::Label> DescriptionLabel;
    Engine::Ref<Engine::RectTransform> EnemyIntentList;
    Engine::Ref<Engine::RectTransform> EffectList;
    Engine::Ref<EffectListItem> EffectItemTemplate;
    Engine::Ref<EnemyIntentListItem> IntentItemTemplate;
    Engine::Ref<HoverSprite> SelectionSprite;

    void Show(bool show);
    bool IsShown() const { return _isShown; }
    Engine::Ref<Gameplay::Combatant> GetSelectedCombatant() const { return _selectedCombatant; }
    void OnCombatantClicked(const Engine::Ref<Gameplay::Combatant>& combatant);
    /// Both go round, in the order in which the combatants stand.
    void NavigateRight() { Navigate(1); }
    void NavigateLeft() { Navigate(-1); }

private:
    void Update() override;
    void ListCombatants();
    void Navigate(int step);
    void Refresh();
    void Describe(const Gameplay::Combatant& combatant) const;
    void ListIntents(const Gameplay::EnemyData& enemy) const;
    void ListValues(const Gameplay::Combatant& combatant) const;
    void AddStatRow(Gameplay::EStatType kind, double value) const;
    void AddEffectRow(const Gameplay::StatusEffectData& effect) const;

    bool _isShown = false;
    std::vector<Engine::Ref<Gameplay::Combatant>> _combatants;
    int _selectedIndex = 0;
    Engine::Ref<Gameplay::Combatant> _selectedCombatant;
};

}  // namespace UI
