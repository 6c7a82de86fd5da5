/*
 * Runs one enemy through a fight, from its setup to its reward. `Fight` plays the current attack
 * use by use and then moves `EnemyData` on to the next, while `Update` keeps the intents above the
 * picture. Death and vanishing share `Leave`, but only death counts as a kill and pays out. The
 * attack position and setting live in the `EnemyData` that `Init` receives, which the intent
 * display is given as well.
 */
#include "gameplay/enemies/enemy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/status_effects/status_effect_data.h"
#include "gameplay/combatants/character_animator.h"
#include "gameplay/combatants/stage_figure.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/fighter.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/hud/combatants/combat_number_display.h"
#include "ui/hud/combatants/enemy_intent_display.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;

/// An attack of several entries is played this much quicker.
constexpr double kComboPace = 0.5;

// Hidden entries count too, since they are played like the others. Entries used 2 times and once
// give 3.
int CountUses(const EnemyAttack& attack) {
    int uses = 0;
    for (const EnemyAbility& entry : attack.EnemyAbilities) {
        uses += entry.UseCount();
    }
    return uses;
}

}  // namespace

FIELDS(Enemy) {}

// `Combatant::Init` comes first, because the steps after it rely on `Data` and `Renderer`.
void Enemy::Init(Engine::Ref<Gameplay::Dungeon> dungeon, std::shared_ptr<Gameplay::EnemyData> data) {
    const EnemySetting& setting = *data->Setting;
    Combatant::Init(dungeon, data, setting.DefaultSprite);
    if (data->IsShiny) {
        const auto shine = std::make_shared<StatusEffectData>();
        shine->Init(Runtime::Configuration->ShinyEnemyEffect, 1.0, nullptr);
        // Added directly instead of through `ApplyStatusEffect`, so there is no miss roll and no
        // trigger.
        AddStack(shine);
    }
    IntentDisplay = Engine::Instantiate(dungeon->IntentDisplayTemplate, dungeon->HealthBarParent.Get());
    IntentDisplay->Init(data);
    IntentDisplayOffset = setting.IntentOffset + StageFigure::OverheadOffset(*Renderer);
    PlaceIntents();
    Animator()->StartIdle(GetAnimation(EAnimation::Idle), setting.DefaultSprite, data->IsShiny);
}

EnemyData* Enemy::EnemyData() const {
    return dynamic_cast<Gameplay::EnemyData*>(Data.get());
}

// The attack advances even if `PlayAttack` stopped early. Without a current attack nothing is
// played and nothing advances.
Engine::Task Enemy::Fight(Engine::Random& rng) {
    if (const EnemyAttack* attack = EnemyData()->GetCurrentAttack()) {
        co_await PlayAttack(attack, rng);
        EnemyData()->AdvanceAttack();
    }
}

Engine::Task Enemy::PlayAttack(const EnemyAttack* attack, Engine::Random& rng) {
    // Entries decide the pace, not uses: with a `CombatDelay` of 0.8, two entries start at 0.4,
    // while a single entry used three times starts at 0.8.
    double pace = Runtime::Configuration->CombatDelay * (attack->EnemyAbilities.size() > 1 ? kComboPace : 1.0);
    int usesLeft = CountUses(*attack);
    for (const EnemyAbility& entry : attack->EnemyAbilities) {
        const CharacterAnimation animation = ChooseAnimation(entry);
        for (int use = 0; use < entry.UseCount() && IsFighting(); ++use) {
            entry.Ability.PlaySoundEffect(this);
            // An animation longer than the pace stretches it, so the next use does not cut the
            // animation short.
            pace = std::max<double>(pace, StartAnimation(animation));
            const double start = Engine::Time::Now();
            co_await UseAbility(&entry, rng);
            // The ability or a reaction to it may have ended the fight for this enemy, and then no
            // intent is taken away and no pause follows.
            if (!IsFighting()) {
                co_return;
            }
            // A hidden entry has no icon of its own to take away.
            if (!entry.HideIntent) {
                IntentDisplay->ProceedToNextAttack();
            }
            // Pauses only between uses: with three in all, after the first and the second.
            // `RemainingDelay` is given the start time, so time spent in the ability can count
            // towards the pause.
            if (--usesLeft > 0 && animation.IsSet()) {
                pace = Dungeon::RemainingDelay(pace, start);
                co_await Engine::Seconds(pace);
            }
        }
    }
}

// The last attack is cleared first, so reactions to `OnAbilityUse` do not see values of an earlier
// ability. The multiplier comes from the same `CalculateScale` as the announced damage, which
// keeps the two in step.
Engine::Task Enemy::UseAbility(const EnemyAbility* entry, Engine::Random& rng) {
    Dungeon->ResetLastAttack();
    AbilityData data = PrepareAbility(rng);
    data.ReadValuesOf(Data);
    data.Multiplier = EnemyData()->CalculateScale(*entry);
    co_await entry->Ability.Use(data);
    co_await ExecuteStatusEffects(AbilityTriggerType::OnAbilityUse, rng);
}

void Enemy::UpdateIntent() {
    IntentDisplay->UpdateIntent(true);
}

// A custom reward wins over the difficulty, even if it is zero. Difficulties not listed give 1.
float Enemy::CalculateKillReward() const {
    const EnemySetting& setting = *EnemyData()->Setting;
    if (setting.CustomCoinReward) {
        return static_cast<float>(setting.CoinReward);
    }
    switch (setting.Difficulty) {
        case EEnemyDifficulty::Medium:
            return 3.0f;
        case EEnemyDifficulty::Hard:
        case EEnemyDifficulty::EasyBoss:
            return 5.0f;
        case EEnemyDifficulty::MediumBoss:
            return 10.0f;
        case EEnemyDifficulty::HardBoss:
            return 15.0f;
        default:
            return 1.0f;
    }
}

Engine::Task Enemy::DeathSequence() {
    Game::Instance->Data->Statistics.SetStat(EStatisticType::EnemiesKilled, 1.0);
    // Read before `Leave`, which schedules the owner's destruction.
    const Engine::Vec2 position = Owner().Position();
    co_await Leave(EAnimation::Death);
    // On the game, because the coins may still be counting when this object is destroyed. A death among the
    // reactions to one event leaves the coins counting, as nothing may wait for them there.
    const Engine::TaskHandle payOut = Game::Instance->StartTask(PayOut(position));
    if (!Engine::InSynchronousRun()) {
        co_await payOut;
    }
}

Engine::Task Enemy::VanishSequence() {
    return Leave(EAnimation::Vanish);
}

// The dungeon is told before the animation plays, so it need not wait for the end of it. The task
// finishes halfway and the rest plays on alongside whatever follows: for 1.2 seconds it returns
// after 0.6, and the object is destroyed 0.6 later.
Engine::Task Enemy::Leave(EAnimation kind) {
    const CharacterAnimation animation = GetAnimation(kind);
    const float halfway = animation.Duration() / 2.0f;
    Animator()->StartFinalAnimation(animation);
    IntentDisplay->Owner().SetActive(false);
    Dungeon->OnEnemyDied(this);
    co_await Engine::Seconds(halfway);
    Engine::DestroyAfter(&Owner(), halfway);
}

Engine::Task Enemy::PayOut(Engine::Vec2 position) {
    const CurrencySetting* currency = Runtime::Configuration->MainCurrency;
    // Rounded up after the multiplier: a medium enemy's 3 coins at 1.5 make 4.5 and pay 5.
    const double coins = std::ceil(Game::Instance->Data->CurrencyMultiplier * CalculateKillReward());
    co_await Game::Instance->AddCurrencyWaitForAnimation(currency, coins);
    Dungeon->NumberDisplay->ShowCurrency(position, currency, coins);

    Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    if (EnemyData()->IsShiny) {
        progress.UnlockShiny(EnemyData()->Setting);
    }
    progress.IncreaseEncounterCount(EnemyData()->Setting);
}

CombatantList Enemy::GetFriends() const {
    return Dungeon->EnemiesFromFront();
}

// The pets come in reverse order of `PetList`, and the fighter stands behind them all.
CombatantList Enemy::GetEnemies() const {
    CombatantList enemies = Dungeon->PetList();
    std::ranges::reverse(enemies);
    enemies.push_back(Dungeon->Fighter);
    return enemies;
}

void Enemy::GetTooltip(std::string& title, std::string& description) const {
    const std::vector<EnemyIntent> intents = EnemyData()->GetAllIntents();
    title = EnemyData()->Setting->Name.ToString();
    // Only the first visible intent is described. The text is empty if every entry is hidden or no
    // attack is left.
    description = intents.empty() ? std::string() : intents.front().Description;
}

Engine::Task Enemy::PlayAnimation(EAnimation kind) {
    return PlayAnimation(GetAnimation(kind));
}

float Enemy::PlayGetHitEffect() {
    return StartAnimation(GetAnimation(EAnimation::GetHit));
}

CharacterAnimation Enemy::GetAnimation(EAnimation kind) const {
    return EnemyData()->Setting->GetAnimation(kind, EnemyData()->IsShiny);
}

// An entry without an attack animation gets the buff animation even if it has an override.
CharacterAnimation Enemy::ChooseAnimation(const EnemyAbility& entry) const {
    if (!entry.HasAttackAnimation) {
        return GetAnimation(EAnimation::Buff);
    }
    return entry.OverrideAnimation ? entry.Animation : GetAnimation(EAnimation::Attack);
}

void Enemy::Update() {
    Combatant::Update();
    PlaceIntents();
    IntentDisplay->Alpha = HudAlpha();
}

void Enemy::PlaceIntents() {
    IntentDisplay->Owner().SetPosition(StageFigure::Middle(*Renderer) + IntentDisplayOffset);
}

void Enemy::OnDestroy() {
    Combatant::OnDestroy();
    // The display hangs under the dungeon's health bar parent, not under this enemy, so it has to
    // be destroyed separately.
    if (IntentDisplay) {
        Engine::Destroy(IntentDisplay->Owner());
    }
}

}  // namespace Gameplay
