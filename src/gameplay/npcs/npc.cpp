/*
 * Assembles a room's host from its setting and keeps a speech bubble above its head. Init creates
 * the picture first, because the shadow, the pointer target and the bubble's position are all
 * derived from it. The bubble belongs to a different parent than the host, so Update has to move
 * it along and OnDestroy has to remove it.
 */
#include "gameplay/npcs/npc.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gameplay/combatants/character_animator.h"
#include "gameplay/combatants/stage_figure.h"
#include "gameplay/rooms/dungeon.h"
#include "ui/hud/combatants/speech_bubble_display.h"

namespace Gameplay {

FIELDS(NPC) {}

// Call it once, before the first update. A second call would create another bubble and lose hold
// of the first.
void NPC::Init(Engine::Ref<Gameplay::Dungeon> dungeon, NPCData data) {
    Dungeon = dungeon;
    Data = data;
    const NPCSetting& setting = *data.Setting;
    if (setting.PivotOnTop) {
        // A host at height 1 with a picture 3 high ends up at height 4. Props and the bubble are
        // placed afterwards and so start from the raised position.
        Owner().SetPosition(Owner().Position() + Engine::Vec2(0.0f, setting.DefaultSprite->Size().y));
    }
    Renderer = &StageFigure::AddPicture(Owner(), setting.DefaultSprite, 0);
    StageFigure::AddShadow(*Renderer, dungeon->Shadow);
    RaycastImage = &StageFigure::AddPointerTarget(*Renderer);
    if (setting.HasStaticSprite) {
        AddStaticSprite();
    }
    _speechBubble = Engine::Instantiate(dungeon->SpeechBubbleTemplate, dungeon->HealthBarParent.Get());
    _speechBubble->Init(nullptr);
    _speechBubble->Owner().SetActive(false);
    _animator = &Owner().Add<CharacterAnimator>();
    _animator->StartIdle(setting.IdleAnimation, setting.DefaultSprite);
}

void NPC::AddStaticSprite() {
    const NPCSetting& setting = *Data.Setting;
    // A separate object lets ShowStaticSprite hide the prop without hiding the host.
    Engine::SceneObject& prop = StageFigure::Create(setting.AssetName() + "_static", Owner());
    prop.SetLocalPosition(setting.StaticSpriteOffset);
    _staticSpriteRenderer = &StageFigure::AddPicture(prop, setting.StaticSprite, setting.StaticSpriteSortingOrder);
}

Engine::Task NPC::PlayAnimation(CharacterAnimation animation, CharacterAnimation nextLoop) {
    return _animator->PlayAnimation(animation, nextLoop);
}

void NPC::ShowSpeechBubble(const Engine::Sprite* content) {
    _speechBubble->Init(content);
    _speechBubble->Owner().SetActive(true);
    PlaceSpeechBubble();
}

void NPC::ShowStaticSprite(bool show) {
    // Hosts without a prop have no renderer here, and the call does nothing.
    if (_staticSpriteRenderer) {
        _staticSpriteRenderer->Owner().SetActive(show);
    }
}

void NPC::GetTooltip(std::string& title, std::string& description) const {
    title = Data.Setting->Name.ToString();
    // The caller's string may still hold the text of another tooltip.
    description.clear();
}

void NPC::Update() {
    PlaceSpeechBubble();
}

void NPC::PlaceSpeechBubble() {
    const Engine::Vec2 overhead = StageFigure::Middle(*Renderer) + StageFigure::OverheadOffset(*Renderer);
    _speechBubble->Owner().SetPosition(overhead + Data.Setting->SpeechBubbleOffset);
}

void NPC::OnDestroy() {
    if (_speechBubble) {
        Engine::Destroy(_speechBubble->Owner());
    }
}

}  // namespace Gameplay
