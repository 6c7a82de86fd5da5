/*
 * Builds one icon for each intent that an enemy still has to carry out. A change does not edit the
 * row but clears it and builds it again from the enemy's data, skipping the first
 * `_currentAttackPosition` intents. `Init` has to come first, as it supplies both the enemy and
 * the canvas group that the other methods use.
 */
#include "ui/hud/combatants/enemy_intent_display.h"

#include <ranges>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/enemies/enemy_data.h"
#include "utils/extension_methods.h"

namespace UI {

FIELDS(EnemyIntentIcon) {
    FIELD(Image).Required();
    FIELD(Amount).Required();
}

void EnemyIntentIcon::Init(const Gameplay::EnemyIntent& intent) {
    Image->SetSprite(intent.Icon);
    Amount->SetText(intent.Value);
    // The icon needs its own texts, because the list of intents lasts only as long as
    // `UpdateIntent` runs.
    _intentToolTip = intent.Description;
    _enemyName = intent.Name;
}

void EnemyIntentIcon::GetTooltip(std::string& title, std::string& description) const {
    title = _enemyName;
    description = _intentToolTip;
}

FIELDS(EnemyIntentDisplay) {
    FIELD(IntentTemplate).Required();
}

void EnemyIntentDisplay::Init(std::shared_ptr<const Gameplay::EnemyData> enemy) {
    _enemy = std::move(enemy);
    Alpha = 1.0f;
    _canvasGroup = &Owner().GetOrAdd<Engine::CanvasGroup>();
    UpdateIntent(true);
}

void EnemyIntentDisplay::UpdateIntent(bool newAttack) {
    if (newAttack) {
        _currentAttackPosition = 0;
    }
    _intentIcons.clear();
    Utils::ExtensionMethods::DestroyAllChildren(Owner());
    const std::vector<Gameplay::EnemyIntent> intents = _enemy->GetAllIntents();
    // With three intents and a position of 1, the second and third are shown. A position past the
    // end leaves the row empty.
    for (const Gameplay::EnemyIntent& intent : intents | std::views::drop(_currentAttackPosition)) {
        _intentIcons.push_back(Engine::Instantiate(IntentTemplate, &Owner()));
        _intentIcons.back()->Init(intent);
    }
}

void EnemyIntentDisplay::ProceedToNextAttack() {
    ++_currentAttackPosition;
    UpdateIntent(false);
}

void EnemyIntentDisplay::Update() {
    // Overwrites the group's alpha each time, so fades have to go through `Alpha`.
    _canvasGroup->Alpha = Alpha;
}

}  // namespace UI
