#pragma once

#include "engine/assets/reflect.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "gameplay/settings/persistent_asset.h"

namespace Engine {
struct Material;
class SpriteRenderer;
}  // namespace Engine

namespace Gameplay {

enum class EAnimation { Idle = 0, Buff = 1, Attack = 2, GetHit = 3, Death = 4, Vanish = 5 };

/// A movement that any one-picture character can make: curves, each from time 0 to 1, that bend and tint the picture.
/// A curve that is left out leaves the picture alone.
class CharacterAnimationSetting final : public PersistentAsset {
    REFLECT(CharacterAnimationSetting, PersistentAsset);

public:
    float NormalDuration = 0.0f;
    Engine::Curve AnimCurveSquash;
    Engine::Curve AnimCurveShearX;
    Engine::Curve AnimCurveScale = Engine::Curve::Constant(1.0f);
    Engine::Curve AnimCurveScaleX = Engine::Curve::Constant(1.0f);
    Engine::Curve AnimCurveScaleY = Engine::Curve::Constant(1.0f);
    Engine::Color TargetColor;
    Engine::Curve AnimCurveColorLerp;  ///< Towards `TargetColor`.
    Engine::Curve AnimCurveAlphaMultiply = Engine::Curve::Constant(1.0f);
    Engine::Curve AnimCurveOffsetX;
    Engine::Curve AnimCurveOffsetY;

    float GetDuration() const { return NormalDuration; }
    /// Poses `material` as at `time` seconds, and gives the progress from 0 to 1.
    float Pose(float time, Engine::Material& material) const;
};

/// A movement with the picture that makes it. Content writes the movement's name, or `[movement, picture]`.
struct CharacterAnimation {
    REFLECT_STRUCT(CharacterAnimation);

    const Engine::Sprite* EnemySprite = nullptr;  ///< Without one, the character keeps its usual picture.
    const CharacterAnimationSetting* AnimationSetting = nullptr;

    bool IsSet() const { return AnimationSetting != nullptr; }
    float Duration() const { return AnimationSetting ? AnimationSetting->NormalDuration : 0.0f; }
    /// Shows the frame at `time` seconds, and gives the progress from 0 to 1.
    float UpdateAnimation(float time, Engine::SpriteRenderer& renderer, const Engine::Sprite* defaultSprite,
                          bool shiny) const;

    bool operator==(const CharacterAnimation&) const = default;
};

/// The movement for one kind of animation.
struct AnimationOverride {
    REFLECT_STRUCT(AnimationOverride);

    EAnimation Animation = EAnimation::Idle;
    const CharacterAnimationSetting* Override = nullptr;
};

}  // namespace Gameplay
