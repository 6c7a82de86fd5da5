/*
 * Turns a time in seconds into a pose of one picture. `CharacterAnimation::UpdateAnimation`
 * chooses the sprite and sets the shine, then `Pose` evaluates the curves into the renderer's
 * material. The progress it returns tells the caller when the movement is over, at 1.
 */
#include "gameplay/combatants/character_animation.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace Gameplay {

FIELDS(CharacterAnimationSetting) {
    FIELD(NormalDuration).Required();
    FIELD(AnimCurveSquash);
    FIELD(AnimCurveShearX);
    FIELD(AnimCurveScale);
    FIELD(AnimCurveScaleX);
    FIELD(AnimCurveScaleY);
    FIELD(TargetColor);
    FIELD(AnimCurveColorLerp);
    FIELD(AnimCurveAlphaMultiply);
    FIELD(AnimCurveOffsetX);
    FIELD(AnimCurveOffsetY);
}

// With a duration of 0.5, time 0.2 gives progress 0.4, and 0.7 is held at 1. Each property is
// written on every call, so nothing of an earlier movement is left over.
float CharacterAnimationSetting::Pose(float time, Engine::Material& material) const {
    // An animation without length still shows its first frame.
    const float progress = time > 0.0f ? Engine::Clamp01(time / NormalDuration) : 0.0f;
    material.Squash = AnimCurveSquash.Evaluate(progress);
    material.ShearX = AnimCurveShearX.Evaluate(progress);
    material.Scale = AnimCurveScale.Evaluate(progress);
    material.ScaleX = AnimCurveScaleX.Evaluate(progress);
    material.ScaleY = AnimCurveScaleY.Evaluate(progress);
    material.TargetColor = TargetColor;
    material.ColorLerp = AnimCurveColorLerp.Evaluate(progress);
    material.AlphaMultiply = AnimCurveAlphaMultiply.Evaluate(progress);
    material.OffsetX = AnimCurveOffsetX.Evaluate(progress);
    material.OffsetY = AnimCurveOffsetY.Evaluate(progress);
    return progress;
}

// Content is read by position, so this order counts: movement first, then picture, the reverse of
// the members.
FIELDS(CharacterAnimation) {
    fields.Positional();
    FIELD(AnimationSetting);
    FIELD(EnemySprite);
}

float CharacterAnimation::UpdateAnimation(float time, Engine::SpriteRenderer& renderer,
                                          const Engine::Sprite* defaultSprite, bool shiny) const {
    renderer.Sprite = EnemySprite ? EnemySprite : defaultSprite;
    renderer.Material.ShineLerp = shiny ? 1.0f : 0.0f;
    renderer.Material.Timer = static_cast<float>(Engine::Time::RealNow());
    // Without a movement it reports 1, finished at once, and leaves the material's pose as it was.
    return AnimationSetting ? AnimationSetting->Pose(time, renderer.Material) : 1.0f;
}

FIELDS(AnimationOverride) {
    fields.Positional();
    FIELD(Animation).Required();
    FIELD(Override).Required();
}

}  // namespace Gameplay
