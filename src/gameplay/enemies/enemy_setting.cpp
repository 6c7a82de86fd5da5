/*
 * Turns the fields loaded for a kind of enemy into what a fight needs: a spawn weight, a new
 * EnemyData with scaled health and a shiny roll, and the sprites, animations and sounds that
 * present it. AfterLoad fills empty idle sprites once the fields are read, and the sprite lookup
 * falls back on them. GenerateData needs a running Game, because health scaling goes through
 * Game::Instance, while the animation and sound lookups take their defaults from
 * Runtime::Configuration.
 */
#include "gameplay/enemies/enemy_setting.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "gameplay/enemies/enemy_data.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/items/special_perk_effect.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/sound_effect_setting.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"

namespace Gameplay {
namespace {

using Platforms::Runtime;
using Platforms::SoundEffectSetting;

// Relative weights, not percentages: an unseen boss at 100 is ten times as likely to be drawn as
// one visited once, at 10.
constexpr float kNewBossWeight = 100.0f;
constexpr float kKnownBossWeight = 10.0f;
constexpr float kSameRoomWeight = 2.0f;
constexpr int kShinyChance = 5;
constexpr int kEncountersForCertainShiny = 20;

/// In percent.
int CalculateShinyChance(const EnemySetting& enemy) {
    const Platforms::PersistentGameData& progress = Runtime::Progress->ProgressData;
    const int encounters = progress.GetEncounters(&enemy);
    // A kind never met yields 0 and 1 to 19 encounters yield 5. From 20 on the result is 100 until
    // the shiny is unlocked, then 5 again.
    if (encounters >= kEncountersForCertainShiny && !progress.IsShinyUnlocked(&enemy)) {
        return 100;
    }
    return encounters > 0 ? kShinyChance : 0;
}

double CalculateHealth(const EnemySetting& enemy) {
    const Game& game = *Game::Instance;
    double health = game.CalculateEnemyHealthScaleMultiplier(enemy) * static_cast<float>(enemy.BaseHealth);
    for (const SpecialPerkEffectData& perk : Game::GetAllSpecialPerks(ESpecialPerkEffect::DecreaseEnemyHp)) {
        const double percent =
            perk.Effect->EnemyHpDecreasePercentage->GetValue(game.Data->Fighter.get(), perk.BaseValues);
        // Each perk cuts what the earlier ones left, so percentages do not add up: 200 health with
        // perks of 10 and 20 percent drops to 180, then to 144, not 140. The result is not
        // rounded.
        health -= health * percent / 100.0;
    }
    return health;
}

const CharacterAnimationSetting* FindAnimation(const std::vector<AnimationOverride>& animations, EAnimation kind) {
    // The first entry for an animation wins. Null means either no entry or an entry without an
    // Override, and GetAnimation treats both alike.
    const auto found = std::ranges::find(animations, kind, &AnimationOverride::Animation);
    return found != animations.end() ? found->Override : nullptr;
}

const SoundEffectSetting* ChooseBySize(EEnemySize size, const SoundEffectSetting* small,
                                       const SoundEffectSetting* medium, const SoundEffectSetting* large) {
    if (size == EEnemySize::Small) {
        return small;
    }
    return size == EEnemySize::Medium ? medium : large;
}

}  // namespace

FIELDS(EnemyAbility) {
    FIELD(HideIntent);
    FIELD(ApplyScaling);
    FIELD(HasAttackAnimation);
    FIELD(OverrideAnimation);
    FIELD(Animation);
    FIELD(Repeat);
    FIELD(RepetitionCount);
    FIELD(Ability);
}

int EnemyAbility::UseCount() const {
    // RepetitionCount matters only with Repeat set; a negative count then becomes 0, so the
    // ability is not used at all.
    return Repeat ? std::max(RepetitionCount, 0) : 1;
}

FIELDS(EnemyAttack) {
    FIELD(AttackName);
    FIELD(EnemyAbilities);
}

FIELDS(EnemySkin) {
    fields.Positional();
    FIELD(IdleSprite);
    FIELD(AttackSprite);
    FIELD(GetHitSprite);
    FIELD(BuffSprite);
    FIELD(VanishSprite);
    FIELD(DeathSprite);
}

const Engine::Sprite* EnemySkin::GetSprite(EAnimation kind) const {
    const auto orIdle = [this](const Engine::Sprite* sprite) { return sprite ? sprite : IdleSprite; };
    switch (kind) {
        case EAnimation::Buff:
            return orIdle(BuffSprite);
        case EAnimation::Attack:
            return orIdle(AttackSprite);
        case EAnimation::GetHit:
            return orIdle(GetHitSprite);
        case EAnimation::Death:
            // Death tries its own sprite, then the hit sprite, then the idle one; the other kinds
            // go straight to idle.
            return orIdle(DeathSprite ? DeathSprite : GetHitSprite);
        case EAnimation::Vanish:
            return orIdle(VanishSprite);
        default:
            return IdleSprite;
    }
}

FIELDS(EnemySetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(IntentOffset);
    FIELD(MapIcon);
    FIELD(CustomSounds);
    FIELD(HitSound);
    FIELD(DeathSound);
    FIELD(EnemySize);
    FIELD(DefaultSprite).Required();
    FIELD(HasStickerSpriteOverride);
    FIELD(StickerSpriteOverride);
    FIELD(AnimationOverrides);
    FIELD(NormalSkin);
    FIELD(HasShinySkin);
    FIELD(ShinySkin);
    FIELD(Difficulty);
    FIELD(CustomCoinReward);
    FIELD(CoinReward);
    FIELD(ShowInCompendium);
    FIELD(BaseHealth);
    FIELD(BaseLevel);
    FIELD(StartValues);
    FIELD(OnlyExecuteOnce);
    FIELD(LoopPoint);
    FIELD(HasRandomStartPoint);
    FIELD(Attacks);
}

void EnemySetting::AfterLoad() {
    PersistentAsset::AfterLoad();
    // Both skins are filled, even when HasShinySkin is off, so GetSprite ends at DefaultSprite
    // when a skin brings no pictures of its own.
    for (EnemySkin* skin : {&NormalSkin, &ShinySkin}) {
        if (!skin->IdleSprite) {
            skin->IdleSprite = DefaultSprite;
        }
    }
}

void EnemySetting::Validate(Engine::Validation& check) const {
    check.Require(BaseHealth > 0, "BaseHealth", "must be above 0");
    check.Require(LoopPoint >= 0, "LoopPoint", "must not be negative");
}

bool EnemySetting::IsBoss() const {
    // Depends on the numeric order of the enum: 3 to 5 count as bosses, and the upper bound keeps
    // out DontSpawn, which is 6.
    return Difficulty >= EEnemyDifficulty::EasyBoss && Difficulty <= EEnemyDifficulty::HardBoss;
}

float EnemySetting::CalculateSpawnProbability(bool isBossFight, const std::vector<std::string>& alreadyVisitedBosses,
                                              const std::vector<std::string>& bossesOnSameFloor,
                                              const std::vector<const EnemySetting*>& enemiesThisRoom,
                                              const std::vector<const EnemySetting*>& enemiesThisFloor) const {
    if (isBossFight) {
        // Comes before the visit count, so a boss already on this floor gets 0 however rarely it
        // was met.
        if (std::ranges::count(bossesOnSameFloor, PersistentId) > 0) {
            return 0.0f;
        }
        const auto visits = std::ranges::count(alreadyVisitedBosses, PersistentId);
        // Repeat visits share out the known weight: one visit gives 10, two give 5, four give 2.5.
        // The zero case is split off first, which also avoids dividing by zero.
        return visits == 0 ? kNewBossWeight : kKnownBossWeight / static_cast<float>(visits);
    }
    // Tested before the floor count, so a kind already in the room gets 2, above the 1 of a
    // newcomer, and rooms lean towards groups of one kind.
    if (std::ranges::count(enemiesThisRoom, this) > 0) {
        return kSameRoomWeight;
    }
    // Halves the weight for each one already on the floor: 1, 0.5, 0.25 for none, one and two. It
    // never reaches zero for realistic counts, so a repeated kind stays possible.
    return std::ldexp(1.0f, -static_cast<int>(std::ranges::count(enemiesThisFloor, this)));
}

std::shared_ptr<EnemyData> EnemySetting::GenerateData(Engine::Random& rnd) const {
    auto data = std::make_shared<EnemyData>();
    // The data keeps a plain pointer, so this setting must outlive the enemies made from it.
    data->Setting = this;
    data->MaxHealth = CalculateHealth(*this);
    data->Health = data->MaxHealth;
    if (HasRandomStartPoint) {
        // Draws from the shared generator and leaves `rnd` untouched, so a random start does not
        // shift the sequence behind the shiny roll.
        data->CurrentAttack = Engine::Random::Shared().Next(static_cast<int>(Attacks.size()));
    }
    // `rnd` advances by one draw when the kind has a shiny skin, even if the chance is 0, and not
    // at all otherwise. Changing that would alter later results from the same seed.
    data->IsShiny = HasShinySkin && rnd.Next(100) < CalculateShinyChance(*this);
    data->InitBaseValues(StartValues);
    return data;
}

CharacterAnimation EnemySetting::GetAnimation(EAnimation kind, bool shiny) const {
    // A request for shiny is ignored by kinds without a shiny skin.
    const EnemySkin& skin = shiny && HasShinySkin ? ShinySkin : NormalSkin;
    const CharacterAnimationSetting* own = FindAnimation(AnimationOverrides, kind);
    // The sprite and the animation are resolved separately, so an enemy may combine its own
    // picture with the default movement for that kind.
    return {skin.GetSprite(kind), own ? own : FindAnimation(Runtime::Configuration->DefaultEnemyAnimations, kind)};
}

const SoundEffectSetting* EnemySetting::GetHitSound() const {
    const Platforms::AudioSettings& sounds = *Runtime::Configuration->AudioSettings;
    // CustomSounds replaces the choice by size altogether: a HitSound left null is returned as
    // null, with no shared sound in its place.
    return CustomSounds ? HitSound
                        : ChooseBySize(EnemySize, sounds.SmallEnemyHitSound, sounds.MediumEnemyHitSound,
                                       sounds.LargeEnemyHitSound);
}

const SoundEffectSetting* EnemySetting::GetDeathSound() const {
    const Platforms::AudioSettings& sounds = *Runtime::Configuration->AudioSettings;
    // Follows the same rule as the hit sound, with DeathSound and the shared death sounds.
    return CustomSounds ? DeathSound
                        : ChooseBySize(EnemySize, sounds.SmallEnemyDeadSound, sounds.MediumEnemyDeadSound,
                                       sounds.LargeEnemyDeadSound);
}

}  // namespace Gameplay
