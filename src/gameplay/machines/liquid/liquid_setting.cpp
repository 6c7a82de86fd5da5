/*
 * Declares the fields of a liquid asset and checks that its effect has the asset it works with,
 * because WaterLevel::ApplyEffect relies on that pointer without testing it.
 */
#include "gameplay/machines/liquid/liquid_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/abilities/item_effects/item_effect_setting.h"
#include "gameplay/items/pickup_item_setting.h"

namespace Gameplay {

FIELDS(LiquidSetting) {
    FIELD(Name);
    FIELD(Description);
    FIELD(TextColor);
    FIELD(Color);
    FIELD(Density);
    FIELD(Effect);
    FIELD(Target);
    FIELD(ItemEffect);
    FIELD(ItemReplacement);
    FIELD(KeepItemColliders);
}

void LiquidSetting::Validate(Engine::Validation& check) const {
    // Reads as an implication: only a liquid with this effect must name an item effect.
    check.Require(Effect != ELiquidEffectType::ApplyItemEffect || ItemEffect, "ItemEffect", "the effect needs one");
    check.Require(Effect != ELiquidEffectType::ReplaceItems || ItemReplacement, "ItemReplacement",
                  "the effect needs one");
}

}  // namespace Gameplay
