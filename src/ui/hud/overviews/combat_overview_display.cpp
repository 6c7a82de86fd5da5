/*
 * Lets the player step through a fight's combatants and read their details. Opening takes a
 * snapshot of the dungeon's combatants and selects the first; clicks and navigation change the
 * index, and Refresh rebuilds labels, rows and marker from it. Describe fills in what depends on
 * the kind of combatant, ListValues what they all share. Opening also closes the machine's
 * overlay, whose own Show does the same in reverse.
 */
#include "ui/hud/overviews/combat_overview_display.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/abilities/status_effects/status_effect_setting.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_data.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/pets/pet.h"
#include "gameplay/pets/pet_data.h"
#include "gameplay/pets/pet_setting.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/stat_setting.h"
#include "platforms/input/input_action_ids.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/hud/combatants/hover_sprite.h"
#include "ui/hud/combatants/stat_badges.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/hud/overviews/overview_rows.h"
#include "utils/extension_methods.h"
#include "utils/wrap_index.h"

namespace UI {
namespace {

using Gameplay::EStatType;
using Platforms::InputActionIds;
using Utils::ExtensionMethods;

constexpr Engine::Vec2 kMarkerOffset{0.0f, -0.2f};

}  // namespace

FIELDS(CombatOverviewDisplay) {
    FIELD(NameLabel).Required();
    FIELD(DescriptionLabel).Required();
    FIELD(EnemyIntentList).Required();
    FIELD(EffectList).Required();
    FIELD(EffectItemTemplate).Required();
    FIELD(IntentItemTemplate).Required();
    FIELD(SelectionSprite);
}

void CombatOverviewDisplay::Show(bool show) {
    SelectionSprite->Owner().SetActive(show);
    // Showing an overlay that is already open keeps the list and the selection.
    if (show && !_isShown) {
        ListCombatants();
        _selectedIndex = 0;
        Refresh();
    }
    _isShown = show;
    ItemOverlayDisplay& partner = *Gameplay::Game::Instance->ClawMachineOverview;
    // Closing the partner also brings the dungeon visuals back. Its Show(false) does not call this
    // overlay in turn, so the two cannot call each other endlessly.
    if (show && partner.IsShown()) {
        partner.Show(false);
    }
    Owner().SetActive(show);
}

void CombatOverviewDisplay::OnCombatantClicked(const Engine::Ref<Gameplay::Combatant>& combatant) {
    // A combatant that is not in the snapshot gives -1, for which Refresh empties the details. A
    // step right from there leads to index 0.
    const auto found = std::find(_combatants.begin(), _combatants.end(), combatant);
    _selectedIndex = found == _combatants.end() ? -1 : static_cast<int>(found - _combatants.begin());
    Refresh();
}

void CombatOverviewDisplay::Update() {
    if (!_isShown) {
        return;
    }
    if (Engine::Input::ActionUp(InputActionIds::UIRightButton)) {
        NavigateRight();
    }
    if (Engine::Input::ActionUp(InputActionIds::UILeftButton)) {
        NavigateLeft();
    }
    if (Engine::Input::ActionUp(InputActionIds::UICancel)) {
        Show(false);
    }
}

void CombatOverviewDisplay::ListCombatants() {
    const Gameplay::Dungeon& dungeon = *Gameplay::Game::Instance->Dungeon;
    _combatants = {dungeon.Fighter};
    _combatants.insert(_combatants.end(), dungeon.Pets.begin(), dungeon.Pets.end());
    // Enemies are added back to front: with enemies A, B and C, the list ends in C, B, A.
    _combatants.insert(_combatants.end(), dungeon.Enemies.rbegin(), dungeon.Enemies.rend());
    // Empty references go before an index is taken, so navigation does not stop at a gap.
    std::erase(_combatants, nullptr);
}

void CombatOverviewDisplay::Navigate(int step) {
    // With four combatants, right from 3 gives 4 and wraps to 0; left from 0 gives -1 and wraps to
    // 3.
    _selectedIndex = Utils::WrapIndex(_selectedIndex + step, _combatants.size());
    Refresh();
}

void CombatOverviewDisplay::Refresh() {
    NameLabel->SetText({});
    DescriptionLabel->SetText({});
    // The rows of the previous selection have to go first, since the methods that add rows just
    // append.
    ExtensionMethods::DestroyAllChildren(EnemyIntentList->Owner());
    ExtensionMethods::DestroyAllChildren(EffectList->Owner());
    // Checks the reference as well as the range, because the list is not renewed while the overlay
    // stays open.
    const bool hasSelection =
        _selectedIndex >= 0 && _selectedIndex < std::ssize(_combatants) && _combatants[_selectedIndex];
    SelectionSprite->Owner().SetActive(hasSelection);
    if (hasSelection) {
        _selectedCombatant = _combatants[_selectedIndex];
        // Moving the owner directly would not last: HoverSprite computes its height from the
        // stored start, which Reposition updates too.
        SelectionSprite->Reposition(_selectedCombatant->HealthBar->Owner().Position() + kMarkerOffset);
        Describe(*_selectedCombatant);
        ListValues(*_selectedCombatant);
    }
    // Raised without a selection as well, after the details have been emptied.
    OnCombatantSelected.Raise();
}

void CombatOverviewDisplay::Describe(const Gameplay::Combatant& combatant) const {
    // A cast gives null for another type, so the first match decides. Data of none of the three
    // types leaves both labels empty, as Refresh cleared them.
    if (const auto* fighter = dynamic_cast<const Gameplay::FighterData*>(combatant.Data.get())) {
        NameLabel->SetText(fighter->Setting->Name.ToString());
        DescriptionLabel->SetText(fighter->Setting->FighterPerk->GetDescription());
    } else if (const auto* pet = dynamic_cast<const Gameplay::PetData*>(combatant.Data.get())) {
        NameLabel->SetText(pet->Setting->Name.ToString());
        DescriptionLabel->SetText(pet->Setting->GetDescription());
    } else if (const auto* enemy = dynamic_cast<const Gameplay::EnemyData*>(combatant.Data.get())) {
        NameLabel->SetText(enemy->Setting->Name.ToString());
        ListIntents(*enemy);
    }
}

void CombatOverviewDisplay::ListIntents(const Gameplay::EnemyData& enemy) const {
    const std::vector<Gameplay::EnemyIntent> intents = enemy.GetAllIntents();
    for (std::size_t i = 0; i < intents.size(); ++i) {
        // Skips repeats of the intent just before: the descriptions A, A, B, A give the rows A, B,
        // A.
        if (i == 0 || intents[i].Description != intents[i - 1].Description) {
            Engine::Instantiate(IntentItemTemplate, &EnemyIntentList->Owner())->Init(intents[i]);
        }
    }
}

void CombatOverviewDisplay::ListValues(const Gameplay::Combatant& combatant) const {
    const Gameplay::CombatantData& data = *combatant.Data;
    AddStatRow(EStatType::Health, data.Health);
    if (data.Block > 0.0) {
        AddStatRow(EStatType::Block, data.Block);
    }
    if (data.Strength > 0.0) {
        AddStatRow(EStatType::Strength, data.Strength);
    }
    // Has no limit on the count, unlike StatusEffectListDisplay with its ten icons.
    for (const std::shared_ptr<Gameplay::StatusEffectData>& effect : data.StatusEffects) {
        AddEffectRow(*effect);
    }
}

// A stat without a setting gets no row.
void CombatOverviewDisplay::AddStatRow(EStatType kind, double value) const {
    if (const Gameplay::StatSetting* stat = FindStat(kind)) {
        const Engine::Ref<EffectListItem> row = Engine::Instantiate(EffectItemTemplate, &EffectList->Owner());
        row->Init(stat->Icon, stat->Name.ToString(), FormatStat(value), stat->Description.ToString(), Engine::kWhite,
                  false);
        // Set here because the row's Init colours the icon alone.
        row->NameLabel->Color = stat->TextColor;
    }
}

void CombatOverviewDisplay::AddEffectRow(const Gameplay::StatusEffectData& effect) const {
    const Engine::Ref<EffectListItem> row = Engine::Instantiate(EffectItemTemplate, &EffectList->Owner());
    row->Init(effect.GetIcon(), effect.GetName(), ExtensionMethods::ToCompactNumberString(effect.Amount),
              effect.GetDescription(), effect.GetIconColor(), true);
    row->NameLabel->Color = effect.Setting->TextColor;
}

}  // namespace UI
