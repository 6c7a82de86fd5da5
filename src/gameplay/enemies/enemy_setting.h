#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/enemies/enemy_difficulty.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Platforms {
class SoundEffectSetting;
}

namespace Gameplay {

class EnemyData;

enum class EEnemySize { Small = 0, Medium = 1, Large = 2 };

/// One entry of an enemy's turn: an ability, and how it is shown.
struct EnemyAbility {
    REFLECT_STRUCT(EnemyAbility);

    bool HideIntent = false;
    bool ApplyScaling = true;        ///< Its numbers grow with the floor and the debt level.
    bool HasAttackAnimation = true;  ///< Lunges; otherwise it plays the buff animation.
    bool OverrideAnimation = false;  ///< Plays `Animation` in place of the lunge.
    CharacterAnimation Animation;
    bool Repeat = false;
    int RepetitionCount = 0;
    Gameplay::Ability Ability;

    int UseCount() const;
};

/// All that an enemy does in one turn.
struct EnemyAttack {
    REFLECT_STRUCT(EnemyAttack);

    std::string AttackName;  ///< A note for whoever reads the content; the player never sees it.
    std::vector<EnemyAbility> EnemyAbilities;
};

/// An enemy's pictures. Whichever is left out falls back on the idle one.
struct EnemySkin {
    REFLECT_STRUCT(EnemySkin);

    const Engine::Sprite* IdleSprite = nullptr;
    const Engine::Sprite* AttackSprite = nullptr;
    const Engine::Sprite* GetHitSprite = nullptr;
    const Engine::Sprite* BuffSprite = nullptr;
    const Engine::Sprite* VanishSprite = nullptr;
    const Engine::Sprite* DeathSprite = nullptr;

    const Engine::Sprite* GetSprite(EAnimation kind) const;
};

/// A kind of enemy. It makes no choices: it plays its `Attacks` in order, one a turn.
class EnemySetting final : public PersistentAsset {
    REFLECT(EnemySetting, PersistentAsset);

public:
    // Text, look and sound
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    Engine::Vec2 IntentOffset{};
    const Engine::Sprite* MapIcon = nullptr;  ///< Marks a boss's room on the map.
    bool CustomSounds = false;
    const Platforms::SoundEffectSetting* HitSound = nullptr;
    const Platforms::SoundEffectSetting* DeathSound = nullptr;
    EEnemySize EnemySize = EEnemySize::Small;  ///< Picks the shared sounds.
    const Engine::Sprite* DefaultSprite = nullptr;
    bool HasStickerSpriteOverride = false;
    const Engine::Sprite* StickerSpriteOverride = nullptr;
    std::vector<AnimationOverride> AnimationOverrides;
    EnemySkin NormalSkin;
    bool HasShinySkin = false;
    EnemySkin ShinySkin;

    // Worth
    EEnemyDifficulty Difficulty = EEnemyDifficulty::Easy;
    bool CustomCoinReward = false;
    int CoinReward = 0;
    bool ShowInCompendium = false;
    int BaseHealth = 0;
    int BaseLevel = 0;  ///< It grows stronger on every floor beyond this one.
    std::vector<BaseValue> StartValues;

    // Script
    bool OnlyExecuteOnce = false;  ///< Stands idle after its last attack.
    int LoopPoint = 0;             ///< The attack that follows the last.
    bool HasRandomStartPoint = false;
    std::vector<EnemyAttack> Attacks;

    bool IsBoss() const;
    /// Its weight when a room draws enemies. The two lists of bosses hold persistent ids.
    float CalculateSpawnProbability(bool isBossFight, const std::vector<std::string>& alreadyVisitedBosses,
                                    const std::vector<std::string>& bossesOnSameFloor,
                                    const std::vector<const EnemySetting*>& enemiesThisRoom,
                                    const std::vector<const EnemySetting*>& enemiesThisFloor) const;
    /// A new enemy of this kind, scaled for the running game. `rnd` decides only whether it is shiny.
    std::shared_ptr<EnemyData> GenerateData(Engine::Random& rnd) const;

    CharacterAnimation GetAnimation(EAnimation kind, bool shiny = false) const;
    const Platforms::SoundEffectSetting* GetHitSound() const;
    const Platforms::SoundEffectSetting* GetDeathSound() const;

    void AfterLoad();
    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
