/*
 * Fills the rows that the combat overview instantiates for intents, stats and effects. Each row
 * gets its content through Init and keeps no link to the data it came from.
 */
#include "ui/hud/overviews/overview_rows.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/enemies/enemy_data.h"

namespace UI {

FIELDS(EnemyIntentListItem) {
    FIELD(Icon).Required();
    FIELD(Label).Required();
}

void EnemyIntentListItem::Init(const Gameplay::EnemyIntent& intent) {
    Icon->SetSprite(intent.Icon);
    Label->SetText(intent.Description);
}

FIELDS(EffectListItem) {
    FIELD(Icon).Required();
    FIELD(NameLabel).Required();
    FIELD(AmountLabel).Required();
    FIELD(DescriptionLabel).Required();
}

void EffectListItem::Init(const Engine::Sprite* icon, const std::string& title, const std::string& amount,
                          const std::string& description, Engine::Color iconColor, bool preserveAspectRatio) {
    Icon->PreserveAspect = preserveAspectRatio;
    Icon->SetSprite(icon);
    Icon->Color = iconColor;
    // Icon and amount are switched in both directions, so a further Init with a sprite brings back
    // an icon hidden earlier.
    Icon->Owner().SetActive(icon != nullptr);
    AmountLabel->Owner().SetActive(!amount.empty());
    NameLabel->SetText(title);
    AmountLabel->SetText(amount);
    DescriptionLabel->SetText(description);
}

}  // namespace UI
