#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

/// A kind of money. A run keeps a balance of every currency.
class CurrencySetting final : public PersistentAsset {
    REFLECT(CurrencySetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    const Engine::Sprite* Icon = nullptr;
    Engine::Color TextColor;
    Engine::Color NegativeTextColor;
};

}  // namespace Gameplay
