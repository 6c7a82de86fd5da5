/*
 * Declares the component that represents a room's host on stage, with its animations, speech
 * bubble and tooltip. Init must come before the other methods, since it creates what they work on.
 */
#pragma once

#include "engine/tasks/task.h"
#include "gameplay/npcs/npc_setting.h"
#include "ui/hud/tooltip_source.h"

namespace Engine {
class Image;
}

namespace UI {
class SpeechBubbleDisplay;
}

namespace Gameplay {

class CharacterAnimator;

/// The host of a room, on the stage.
class NPC final : public UI::TooltipSource {
    REFLECT(NPC, Engine::Component);

public:
    Engine::Ref<Engine::SpriteRenderer> Renderer;
    Engine::Ref<Gameplay::Dungeon> Dungeon;
    Engine::Ref<Engine::Image> RaycastImage;
    // Its Setting must not be null, because Init and the tooltip dereference it unchecked.
    NPCData Data;

    void Init(Engine::Ref<Gameplay::Dungeon> dungeon, NPCData data);
    /// Plays `animation` once, then loops `nextLoop` or else the idle animation.
    Engine::Task PlayAnimation(CharacterAnimation animation, CharacterAnimation nextLoop = {});
    void ShowSpeechBubble(const Engine::Sprite* content);
    void ShowStaticSprite(bool show);

    void GetTooltip(std::string& title, std::string& description) const override;

private:
    void Update() override;
    void OnDestroy() override;

    void AddStaticSprite();
    void PlaceSpeechBubble();

    Engine::Ref<CharacterAnimator> _animator;
    // Lives under the dungeon's health bar parent, so destroying the host's object does not take
    // it along.
    Engine::Ref<UI::SpeechBubbleDisplay> _speechBubble;
    // Stays empty unless the setting has HasStaticSprite.
    Engine::Ref<Engine::SpriteRenderer> _staticSpriteRenderer;
};

}  // namespace Gameplay
