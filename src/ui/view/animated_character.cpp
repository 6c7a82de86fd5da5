/*
 * Plays character animations on either a sprite renderer or a UI image. AnimatedCharacter picks
 * its target in Portray, which its Init overloads call first, and Show then draws each pose on
 * that target. AnimatedUICharacter always draws on an image and runs an endless round of an
 * enemy's animations. Both advance by real time, and both use ShowOnImage to put a pose on an
 * image.
 */
#include "ui/view/animated_character.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/npcs/npc_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"

namespace UI {
namespace {

using Gameplay::CharacterAnimation;
using Gameplay::EAnimation;

constexpr float kFadeInSeconds = 0.1f;

// Uses the animation's own sprite if it has one, else the default; one of them must be set, since
// its pivot is read. The return value is whatever the animation setting's Pose reports.
float ShowOnImage(Engine::Image& image, const CharacterAnimation& animation, const Engine::Sprite* defaultSprite,
                  float time) {
    const Engine::Sprite* sprite = animation.EnemySprite ? animation.EnemySprite : defaultSprite;
    image.SetSprite(sprite);
    image.Transform().SetPivot(sprite->Pivot());
    // Comes after the sprite is set, as the native size is that of the current sprite.
    image.SetNativeSize();
    return animation.AnimationSetting->Pose(time, image.Material);
}

}  // namespace

FIELDS(AnimatedCharacter) {}

void AnimatedCharacter::OnCreate() {
    Renderer = Owner().Get<Engine::SpriteRenderer>();
}

void AnimatedCharacter::Init(const Gameplay::FighterSetting* /*fighter*/, const Gameplay::SkinSetting* skin,
                             const CharacterAnimation& anim) {
    Portray(skin->IdleAnimation, skin->DefaultSprite, false);
    // Can be bound only after Portray, which decides whether the image or the renderer is in use.
    float& alpha = _image ? _image->Color.A : Renderer->Color.A;
    // Fades from the current alpha to full within 0.1 seconds of real time.
    Engine::Tweens::Field(Owner(), alpha, 1.0f, kFadeInSeconds).UseRealTime();
    // Without an animation of its own, the call falls back to the skin's attack.
    StartAnimation(anim.IsSet() ? anim : skin->AttackAnimation);
}

void AnimatedCharacter::Init(const Gameplay::EnemySetting* enemy, bool shiny) {
    Portray(enemy->GetAnimation(EAnimation::Idle, shiny), enemy->DefaultSprite, shiny);
}

void AnimatedCharacter::Init(const Gameplay::NPCSetting* npc) {
    Portray(npc->IdleAnimation, npc->DefaultSprite, false);
}

void AnimatedCharacter::Portray(const CharacterAnimation& idle, const Engine::Sprite* sprite, bool shiny) {
    _image = Owner().Get<Engine::Image>();
    // An image on the owner wins. Afterwards exactly one of the two targets is set, which Show and
    // the fade in Init depend on.
    Renderer = _image ? nullptr : &Owner().GetOrAdd<Engine::SpriteRenderer>();
    (_image ? _image->Material : Renderer->Material) = Platforms::Runtime::Configuration->EnemyMaterial;
    StartIdle(idle, sprite, shiny);
}

float AnimatedCharacter::Show(const CharacterAnimation& animation, float time) {
    if (!_image) {
        return CharacterAnimator::Show(animation, time);
    }
    // A portrait on an image shines like one on a sprite renderer.
    _image->Material.ShineLerp = IsShiny() ? 1.0f : 0.0f;
    // Uses the real clock, in line with FrameTime.
    _image->Material.Timer = static_cast<float>(Engine::Time::RealNow());
    return ShowOnImage(*_image, animation, DefaultSprite(), time);
}

float AnimatedCharacter::FrameTime() const {
    return Engine::Time::RealDelta();
}

FIELDS(AnimatedUICharacter) {}

void AnimatedUICharacter::Init(const Gameplay::EnemySetting* enemy) {
    Renderer = &Owner().GetOrAdd<Engine::Image>();
    Renderer->Material = Platforms::Runtime::Configuration->EnemyMaterial;
    Renderer->PreserveAspect = true;
    const CharacterAnimation idle = enemy->GetAnimation(EAnimation::Idle);
    // The idle sprite becomes the default, so animations without a sprite of their own are drawn
    // with it.
    StartIdle(idle, idle.EnemySprite);
    // Ends the round of an earlier Init, or two would compete for the same image.
    StopAllTasks();
    StartTask(Cycle({enemy->GetAnimation(EAnimation::Buff), enemy->GetAnimation(EAnimation::Attack),
                     enemy->GetAnimation(EAnimation::GetHit), enemy->GetAnimation(EAnimation::Death)}));
}

// Takes the list by value, because the task outlives the call and needs its own copy. Idle is
// played before each entry: idle, buff, idle, attack, and so on. Whether the component is still
// active is checked only between full rounds.
Engine::Task AnimatedUICharacter::Cycle(std::vector<CharacterAnimation> animations) {
    while (IsActiveAndEnabled()) {
        for (const CharacterAnimation& animation : animations) {
            co_await PlayAnimation(IdleAnimation());
            co_await PlayAnimation(animation);
        }
    }
}

float AnimatedUICharacter::FrameTime() const {
    return Engine::Time::RealDelta();
}

float AnimatedUICharacter::Show(const CharacterAnimation& animation, float time) {
    return ShowOnImage(*Renderer, animation, DefaultSprite(), time);
}

}  // namespace UI
