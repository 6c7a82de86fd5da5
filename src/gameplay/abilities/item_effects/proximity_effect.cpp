/*
 * Lists the content fields of each thing an item can do to its surroundings, so that a
 * `ProximityEffect` can be loaded with its actions nested inside it. A field marked `Required()`
 * has to be given in content, while the others fall back on their member initializers. `Enabled`
 * is not listed, because `AfterLoad` sets it.
 */
#include "gameplay/abilities/item_effects/proximity_effect.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "platforms/audio/sound_effect_setting.h"

namespace Gameplay {

FIELDS(ProximityAction) {
    FIELD(Radius);
}

FIELDS(Magnetic) {
    FIELD(Layer);
    FIELD(ForceMode);
    FIELD(Strength).Required();
    FIELD(DistanceScale);
}

FIELDS(ApplyItemEffect) {
    FIELD(Target);
    FIELD(Effect).Required();
}

FIELDS(UpgradeItems) {}

// `ItemReplacement` starts as null, so content has to name an item.
FIELDS(ReplaceItems) {
    FIELD(Target);
    FIELD(ItemReplacement).Required();
}

FIELDS(ConsumeItems) {
    FIELD(Target);
    FIELD(ShowParticleEffect);
    FIELD(Particles);
    FIELD(PlaySound);
    FIELD(Sound);
    FIELD(ChangeBaseValues);
    FIELD(BaseValue);
    FIELD(ChangeAmount);
    FIELD(Multiply);
}

FIELDS(GlueItems) {
    FIELD(Target);
    FIELD(RemoveGlue);
}

FIELDS(MoveAround) {
    FIELD(OnlyMoveInsideWater);
    FIELD(MoveTowardsItems);
    FIELD(TargetItems);
    FIELD(MoveSpeed).Required();
    FIELD(MoveFrequency).Required();
}

// Offsets and angle may be left out; they then take what `MakeItemBaseValue()` builds, as `Radius`
// does.
FIELDS(Airstream) {
    FIELD(Height).Required();
    FIELD(Width).Required();
    FIELD(OffsetX);
    FIELD(OffsetY);
    FIELD(Angle);
    FIELD(Strength).Required();
    FIELD(PushAllItems);
    FIELD(EffectorLayer);
}

FIELDS(SplitSlingshotBall) {}

FIELDS(ProximityEffect) {
    FIELD(Conditions);
    FIELD(ApplyToSelf);
    FIELD(Magnetic);
    FIELD(ItemEffect);
    FIELD(UpgradeItems);
    FIELD(ItemReplacement);
    FIELD(ConsumeItems);
    FIELD(GlueItems);
    FIELD(MoveAround);
    FIELD(AirStream);
    FIELD(SplitSlingshotBall);
}

}  // namespace Gameplay
