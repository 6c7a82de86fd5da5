#pragma once

#include "engine/assets/reflect.h"
#include "engine/core/color.h"

namespace Engine {

/// The dark of outlines, wherever content names no other.
inline constexpr Color kInk{0.17f, 0.11f, 0.2f, 1.0f};

/// How one sprite or image is shaded and bent. A plain value: each renderer has its own, assigning one makes a copy,
/// and no setting of it breaks a batch. The defaults change nothing.
struct Material {
    REFLECT_STRUCT(Material);

    Color Tint = kWhite;  ///< Multiplies the renderer's own colour.
    float AlphaMultiply = 1.0f;
    bool Additive = false;  ///< Adds its light to what lies behind, for glows and sparks.

    // Bends the picture about its pivot, leaving the object and its children where they are.
    float Squash = 0.0f;  ///< 0.2 is a fifth wider and a fifth lower; negative stretches.
    float ShearX = 0.0f;  ///< How far right a point leans for each unit of its height.
    float Scale = 1.0f;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float OffsetX = 0.0f;  ///< World units; in the interface, what that is at the size the picture is shown at.
    float OffsetY = 0.0f;

    Color TargetColor = kWhite;
    float ColorLerp = 0.0f;  ///< At 1 the picture is a flat silhouette of `TargetColor`.
    Color HitFlashColor = kInk;
    float HitFlashBlend = 0.0f;   ///< As `ColorLerp`, and applied after it.
    float ColorRampBlend = 0.0f;  ///< At 1 the picture is gilded.

    Color OutlineColor = kBlack;
    float OutlineAlpha = 0.0f;   ///< An outline draws the picture a dozen times more: keep it for highlights.
    float OutlineWidth = 0.05f;  ///< Measured like the offsets.

    Color ShineColor = kBlack;   ///< Light added in a slanted band; black is none.
    float ShineLocation = 1.0f;  ///< From 1 to 0 the band crosses the picture; at both it is outside.
    float ShineLerp = 0.0f;      ///< Strength of a rainbow band that sweeps by itself as `Timer` runs.
    float Timer = 0.0f;          ///< Seconds.
};

}  // namespace Engine
