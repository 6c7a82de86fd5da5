/*
 * Keeps track of which attack an enemy is on and turns that attack into the intents shown to the
 * player. `AdvanceAttack` steps through the setting's list, and `GetAllIntents` classifies each
 * visible entry of the current attack and works out its damage. `CreateEnemy` puts the enemy on
 * the stage and shares this object with it.
 */
#include "gameplay/enemies/enemy_data.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gameplay/combatants/stage_figure.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {
namespace {

struct IntentKind {
    std::string_view Term;
    const Engine::Sprite* Icon = nullptr;
    bool ShowsDamage = false;
};

/// An ability that does several things is announced as the first of them here.
IntentKind Classify(const Ability& ability) {
    const GameConfiguration& icons = *Platforms::Runtime::Configuration;
    // An ability that both heals and deals damage is therefore shown as healing, without a number.
    if (ability.Heal.Enabled) {
        return {"Game/EnemyIntents/Heal", icons.HealIntentSprite};
    }
    if (ability.Damage.Enabled) {
        return {"Game/EnemyIntents/Attack", icons.AttackIntentSprite, true};
    }
    if (ability.ApplyStatusEffect.IsDebuff()) {
        return {"Game/EnemyIntents/Debuff", icons.DebuffIntentSprite};
    }
    if (ability.ApplyEffect.Enabled || ability.ClawItems.Enabled || ability.ReplaceItems.Enabled ||
        ability.ChangeWater.Enabled || ability.StealItem.Enabled) {
        return {"Game/EnemyIntents/ModifyItems", icons.ChangeItemsIntentSprite};
    }
    if (ability.AddItem.Enabled) {
        return {"Game/EnemyIntents/AddItems", icons.AddItemsIntentSprite};
    }
    if (ability.Block.Enabled) {
        return {"Game/EnemyIntents/Block", icons.BlockIntentSprite};
    }
    if (ability.SpawnPet.Enabled || ability.SpawnEnemy.Enabled) {
        return {"Game/EnemyIntents/Summon", icons.SummonIntentSprite};
    }
    // Also the result for an ability with none of the parts above.
    return {"Game/EnemyIntents/Buff", icons.BuffIntentSprite};
}

}  // namespace

Engine::Ref<Enemy> EnemyData::CreateEnemy(Engine::Ref<Dungeon> dungeon, Engine::Ref<Engine::SceneObject> spawnPoint,
                                          int position) {
    Position = position;
    auto& enemy = StageFigure::Create(Setting->AssetName(), *spawnPoint).Add<Enemy>();
    // `shared_from_this` needs this object to be held by a `shared_ptr` already; the enemy then
    // shares ownership.
    enemy.Init(dungeon, std::static_pointer_cast<EnemyData>(shared_from_this()));
    return &enemy;
}

const EnemyAttack* EnemyData::GetCurrentAttack() const {
    // The range check covers `kNoAttack` as well as an empty list.
    const bool exists = CurrentAttack >= 0 && CurrentAttack < std::ssize(Setting->Attacks);
    return exists ? &Setting->Attacks[CurrentAttack] : nullptr;
}

// With three attacks and a `LoopPoint` of 1, the order is 0, 1, 2, 1, 2. A `LoopPoint` past the
// end is held to the last attack. A call at `kNoAttack` would step to 0 and start over, so `Fight`
// calls this only after it has found an attack.
void EnemyData::AdvanceAttack() {
    const int last = static_cast<int>(Setting->Attacks.size()) - 1;
    if (++CurrentAttack > last) {
        CurrentAttack = Setting->OnlyExecuteOnce ? kNoAttack : std::min(Setting->LoopPoint, last);
    }
}

std::vector<EnemyIntent> EnemyData::GetAllIntents() const {
    std::vector<EnemyIntent> intents;
    if (const EnemyAttack* attack = GetCurrentAttack()) {
        for (const EnemyAbility& entry : attack->EnemyAbilities) {
            if (!entry.HideIntent) {
                // An entry used three times gives three equal intents, matching the one that
                // `Enemy::PlayAttack` takes away after each use.
                intents.insert(intents.end(), entry.UseCount(), MakeIntent(entry));
            }
        }
    }
    return intents;
}

float EnemyData::CalculateScale(const EnemyAbility& entry) const {
    return entry.ApplyScaling ? Game::Instance->CalculateEnemyAttackScaleMultiplier(*Setting) : 1.0f;
}

EnemyIntent EnemyData::MakeIntent(const EnemyAbility& entry) const {
    const IntentKind kind = Classify(entry.Ability);
    EnemyIntent intent{.Name = Setting->Name.ToString(),
                       .Description = Utils::LocaHelper::GetTranslation(kind.Term),
                       .Icon = kind.Icon};
    if (kind.ShowsDamage) {
        intent.Value = Utils::ExtensionMethods::ToCompactNumberString(CalculateAnnouncedDamage(entry));
    }
    return intent;
}

// Only the base amount is scaled and rounded; strength and status effects are added unscaled. An
// amount of 5 at 1.5 gives 7.5, rounded to 8, and a bonus of -1 leaves 7. By default `nearbyint`
// rounds halves to the even number, so 6.5 becomes 6. The result is never negative.
double EnemyData::CalculateAnnouncedDamage(const EnemyAbility& entry) const {
    const double amount = entry.Ability.Damage.DamageAmount->GetValue(this, BaseValues);
    const double bonus =
        CalculateAttackDamageIncreaseFromStatusEffects() + Strength - CalculateAttackDamageDecreaseFromStatusEffects();
    return std::max(0.0, bonus + std::nearbyint(amount * CalculateScale(entry)));
}

}  // namespace Gameplay
