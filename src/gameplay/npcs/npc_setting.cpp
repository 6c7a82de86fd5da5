/*
 * Loads host settings and creates hosts from them. CreateNPC makes a named object under the spawn
 * point, adds the component and initialises it before returning, so its first update already finds
 * the picture and the bubble.
 */
#include "gameplay/npcs/npc_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/combatants/stage_figure.h"
#include "gameplay/npcs/npc.h"

namespace Gameplay {

Engine::Ref<NPC> NPCData::CreateNPC(Engine::Ref<Dungeon> dungeon, Engine::Ref<Engine::SceneObject> spawnPoint) const {
    auto& npc = StageFigure::Create(Setting->AssetName(), *spawnPoint).Add<NPC>();
    npc.Init(dungeon, *this);
    return &npc;
}

FIELDS(NPCSetting) {
    FIELD(Name);
    FIELD(DefaultSprite).Required();
    FIELD(HasStaticSprite);
    FIELD(StaticSprite);
    FIELD(StaticSpriteOffset);
    FIELD(StaticSpriteSortingOrder);
    FIELD(IdleAnimation).Required();
    FIELD(HappyAnimation);
    FIELD(SadAnimation);
    FIELD(PerformAbilityAnimation);
    FIELD(PivotOnTop);
    FIELD(SpeechBubbleOffset);
}

}  // namespace Gameplay
