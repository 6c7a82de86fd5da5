#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "gameplay/abilities/effect_target.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/items/perk_ability_trigger.h"
#include "gameplay/items/special_perk_effect.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Platforms {
class SoundEffectSetting;
}

namespace Gameplay {

class PetData;

/// One look of a pet.
class PetSkinSetting final : public PersistentAsset {
    REFLECT(PetSkinSetting, PersistentAsset);

public:
    const Engine::Sprite* DefaultSprite = nullptr;
    CharacterAnimation IdleAnimation;
    CharacterAnimation PerformAbilityAnimation;
    CharacterAnimation AttackAnimation;
    CharacterAnimation GetHitAnimation;
    CharacterAnimation DeathAnimation;
    CharacterAnimation VanishAnimation;
};

/// A kind of companion that abilities call to the fighter's side for one fight.
class PetSetting final : public PersistentAsset {
    REFLECT(PetSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    const Platforms::SoundEffectSetting* AttackSound = nullptr;
    const Platforms::SoundEffectSetting* HitSound = nullptr;
    const Platforms::SoundEffectSetting* AppearSound = nullptr;
    Engine::Color TextColor;
    const PetSkinSetting* DefaultSkin = nullptr;
    bool HasRandomSkin = false;
    std::vector<const PetSkinSetting*> RandomSkins;
    std::shared_ptr<CalculatedValue> BaseHealth;
    std::vector<BaseValue> StartValues;
    std::vector<PerkAbilityTrigger> PetAbilities;   ///< Only entries whose `Target` is `Pet` ever run.
    std::vector<SpecialPerkEffect> PetPerkEffects;  ///< Count as the run's own while the pet lives.
    bool ConsumeItems = false;                      ///< Eats collected items before the fighter can use them.
    EffectTarget ItemsToBeConsumed;
    bool SynchronizeStrengthWithPlayer = false;
    bool MirrorAllAbilities = false;  ///< Repeats the abilities of every item that the fighter uses.
    bool CannotBeTargetedByEnemies = false;

    std::shared_ptr<PetData> GenerateData() const;
    std::string GetName() const;
    /// With the values of `data`, or else those that a new pet starts with.
    std::string GetDescription(const PetData* data = nullptr) const;

    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
