#pragma once

#include "engine/core/color.h"
#include "gameplay/abilities/effect_target.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

class ItemEffectSetting;
class PickupItemSetting;

enum class ELiquidEffectType { None = 0, ApplyItemEffect = 1, ReplaceItems = 2 };

/// A kind of liquid that can stand in the machine, and what it does to the items it touches.
class LiquidSetting final : public PersistentAsset {
    REFLECT(LiquidSetting, PersistentAsset);

    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    Engine::Color TextColor;
    Engine::Color Color;
    float Density = 1.0f;  ///< Items of a less dense material float.
    ELiquidEffectType Effect = ELiquidEffectType::None;
    EffectTarget Target;
    const ItemEffectSetting* ItemEffect = nullptr;
    const PickupItemSetting* ItemReplacement = nullptr;
    /// Despite its name, keeps a replaced item's tint and picture variant; the collider is always made anew.
    bool KeepItemColliders = false;

    void Validate(Engine::Validation& check) const;
};

}  // namespace Gameplay
