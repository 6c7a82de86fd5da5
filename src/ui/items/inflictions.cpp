/*
 * Walks through an enemy's attacks and their abilities and gathers what each ability adds or
 * applies, as explained terms ready for display.
 */
#include "ui/items/inflictions.h"

#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/items/pickup_item_setting.h"

namespace UI {
namespace {

using Gameplay::TextLinks;

// An ability yields up to three entries, in the order item, status effect, effect. Each needs both
// a target and its enabled flag. The item is kept as a plain pointer, so an entry must not outlive
// the item's setting.
void AddInflictions(const Gameplay::Ability& ability, std::vector<Infliction>& found) {
    if (const auto* item = ability.AddItem.Item; item && ability.AddItem.Enabled) {
        found.push_back({TextLinks::Explain(*item), item});
        // Never a variant, so that one item always has one icon.
        found.back().Term.Icon = item->Image;
    }
    if (const auto* status = ability.ApplyStatusEffect.StatusEffect; status && ability.ApplyStatusEffect.Enabled) {
        found.push_back({TextLinks::Explain(*status)});
    }
    if (const auto* effect = ability.ApplyEffect.Effect; effect && ability.ApplyEffect.Enabled) {
        found.push_back({TextLinks::Explain(*effect)});
    }
}

}  // namespace

std::vector<Infliction> ListInflictions(const Gameplay::EnemySetting& enemy) {
    std::vector<Infliction> found;
    for (const Gameplay::EnemyAttack& attack : enemy.Attacks) {
        for (const Gameplay::EnemyAbility& entry : attack.EnemyAbilities) {
            AddInflictions(entry.Ability, found);
        }
    }
    return found;
}

}  // namespace UI
