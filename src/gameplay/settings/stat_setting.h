/*
 * Declares the combatant stats and the asset that gives one of them its icon, texts and colors.
 * Text links use these assets to name a stat and to fill its tooltip.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

enum class EStatType { None = 0, Health = 1, Block = 2, Strength = 3, CriticalHit = 4 };

/// How one of a combatant's numbers is shown and explained.
class StatSetting final : public PersistentAsset {
    REFLECT(StatSetting, PersistentAsset);

public:
    const Engine::Sprite* Icon = nullptr;
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    EStatType Stat = EStatType::None;
    Engine::Color TextColor;
    Engine::Color TextHoverColor;
};

}  // namespace Gameplay
