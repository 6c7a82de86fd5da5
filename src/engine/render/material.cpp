/*
 * Registers every setting of a material by name, so a member added to the struct needs a line here
 * too. None is marked as required.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(Material) {
    FIELD(Tint);
    FIELD(AlphaMultiply);
    FIELD(Additive);
    FIELD(Squash);
    FIELD(ShearX);
    FIELD(Scale);
    FIELD(ScaleX);
    FIELD(ScaleY);
    FIELD(OffsetX);
    FIELD(OffsetY);
    FIELD(TargetColor);
    FIELD(ColorLerp);
    FIELD(HitFlashColor);
    FIELD(HitFlashBlend);
    FIELD(ColorRampBlend);
    FIELD(OutlineColor);
    FIELD(OutlineAlpha);
    FIELD(OutlineWidth);
    FIELD(ShineColor);
    FIELD(ShineLocation);
    FIELD(ShineLerp);
    FIELD(Timer);
}

}  // namespace Engine
