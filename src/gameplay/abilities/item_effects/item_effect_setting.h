#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "gameplay/settings/persistent_asset.h"
#include "utils/translation_term.h"

namespace Gameplay {

class ItemEffectData;
class Modification;

/// A kind of mark that other items, liquids and abilities put on an item in the machine.
class ItemEffectSetting final : public PersistentAsset {
    REFLECT(ItemEffectSetting, PersistentAsset);

public:
    Utils::TranslationTerm Name;
    Utils::TranslationTerm Description;
    bool Stackable = false;
    const Engine::Sprite* Icon = nullptr;
    bool ChangeColor = false;  ///< Outlines the item in `ItemColor`.
    Engine::Color ItemColor;
    Engine::Color TextColor;
    std::vector<std::shared_ptr<Modification>> ItemModifications;

    std::shared_ptr<ItemEffectData> GenerateData() const;
};

/// One effect on one item. It is not saved.
class ItemEffectData {
public:
    const ItemEffectSetting* Setting = nullptr;
    int Count = 0;                     ///< How many times its modifications apply.
    std::vector<const void*> Sources;  ///< Who gave it; only ever compared.

    void Init(const ItemEffectSetting* setting) { Setting = setting; }
};

/// The modifications of `effects` in the order in which they apply: those of each effect, `Count` times over.
std::vector<const Modification*> ListModifications(const std::vector<std::shared_ptr<ItemEffectData>>& effects);

}  // namespace Gameplay
