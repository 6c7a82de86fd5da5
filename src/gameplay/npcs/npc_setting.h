#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "gameplay/combatants/character_animation.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Engine {
class SceneObject;
}

namespace Gameplay {

class Dungeon;
class NPC;
class NPCSetting;

struct NPCData {
    const NPCSetting* Setting = nullptr;

    Engine::Ref<NPC> CreateNPC(Engine::Ref<Dungeon> dungeon, Engine::Ref<Engine::SceneObject> spawnPoint) const;
};

/// The host of a room.
class NPCSetting final : public PersistentAsset {
    REFLECT(NPCSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    const Engine::Sprite* DefaultSprite = nullptr;
    bool HasStaticSprite = false;  ///< A prop that does not move with the host, such as a cage.
    const Engine::Sprite* StaticSprite = nullptr;
    Engine::Vec2 StaticSpriteOffset{};
    int StaticSpriteSortingOrder = 0;
    CharacterAnimation IdleAnimation;
    CharacterAnimation HappyAnimation;
    CharacterAnimation SadAnimation;
    CharacterAnimation PerformAbilityAnimation;
    bool PivotOnTop = false;  ///< The picture hangs from its pivot, so it is raised by its height.
    Engine::Vec2 SpeechBubbleOffset{};

    NPCData GenerateData() const { return {this}; }
};

}  // namespace Gameplay
