#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/settings/persistent_asset.h"

namespace Gameplay {

class FighterSetting;
class PetSetting;
class PetSkinSetting;
class PickupItemSetting;

/// How a pet dresses beside a fighter that wears a certain skin.
struct PetSkinReference {
    REFLECT_STRUCT(PetSkinReference);

    const PetSetting* Pet = nullptr;
    const PetSkinSetting* PetSkin = nullptr;
    bool HasRandomSkins = false;
    std::vector<const PetSkinSetting*> RandomSkins;

    const PetSkinSetting* GetSkin(Engine::Random& rnd) const;
};

/// One look of a fighter.
class SkinSetting final : public PersistentAsset {
    REFLECT(SkinSetting, PersistentAsset);

public:
    const FighterSetting* Fighter = nullptr;
    const PickupItemSetting* SkinItem = nullptr;

    // How it is unlocked
    bool IsUnlockedInGame = false;  ///< By something that happens in play, rather than by a condition.
    bool RequiresCode = false;
    std::string Code;
    bool UnlockByFollowingSteamGroup = false;
    std::uint64_t SteamGroupID = 0;

    std::vector<PetSkinReference> PetSkins;
    const Engine::Sprite* MapSprite = nullptr;
    const Engine::Sprite* BackpackSprite = nullptr;
    const Engine::Sprite* PerkSprite = nullptr;
    const Engine::Sprite* DefaultSprite = nullptr;
    CharacterAnimation IdleAnimation;
    CharacterAnimation PerformAbilityAnimation;
    CharacterAnimation AttackAnimation;
    CharacterAnimation GetHitAnimation;
    CharacterAnimation DeathAnimation;
};

}  // namespace Gameplay
