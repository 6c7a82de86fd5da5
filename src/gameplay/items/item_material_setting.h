#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

/// What an item is made of, which decides how it behaves in the machine.
class ItemMaterialSetting final : public PersistentAsset {
    REFLECT(ItemMaterialSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    const Engine::Sprite* Image = nullptr;
    Engine::Color TextColor;
    float Density = 1.0f;
    int Layer = 0;  ///< The physics layer of items of this material.
};

}  // namespace Gameplay
