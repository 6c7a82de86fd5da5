#pragma once

#include <vector>

#include "gameplay/combatants/character_animator.h"

namespace Engine {
class Image;
}

namespace Gameplay {
class EnemySetting;
class FighterSetting;
class NPCSetting;
class SkinSetting;
}  // namespace Gameplay

namespace UI {

/// A living portrait on the image or else the sprite renderer of its object. It moves on while the game is paused.
class AnimatedCharacter final : public Gameplay::CharacterAnimator {
    REFLECT(AnimatedCharacter, Gameplay::CharacterAnimator);

public:
    Engine::Ref<Engine::SpriteRenderer> Renderer;

    /// Fades in and plays `anim`, or else the skin's attack, before it idles.
    void Init(const Gameplay::FighterSetting* fighter, const Gameplay::SkinSetting* skin,
              const Gameplay::CharacterAnimation& anim = {});
    void Init(const Gameplay::EnemySetting* enemy, bool shiny);
    void Init(const Gameplay::NPCSetting* npc);

private:
    void OnCreate() override;
    float FrameTime() const override;
    float Show(const Gameplay::CharacterAnimation& animation, float time) override;

    void Portray(const Gameplay::CharacterAnimation& idle, const Engine::Sprite* sprite, bool shiny);

    Engine::Ref<Engine::Image> _image;
};

/// An enemy on the image of its object, going through all its moves, also while the game is paused.
class AnimatedUICharacter final : public Gameplay::CharacterAnimator {
    REFLECT(AnimatedUICharacter, Gameplay::CharacterAnimator);

public:
    Engine::Ref<Engine::Image> Renderer;

    void Init(const Gameplay::EnemySetting* enemy);

private:
    float FrameTime() const override;
    float Show(const Gameplay::CharacterAnimation& animation, float time) override;

    Engine::Task Cycle(std::vector<Gameplay::CharacterAnimation> animations);
};

}  // namespace UI
