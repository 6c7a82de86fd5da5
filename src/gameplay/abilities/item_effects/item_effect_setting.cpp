/*
 * Creates the per-item data of an effect and flattens a list of effects into the modifications to
 * apply.
 */
#include "gameplay/abilities/item_effects/item_effect_setting.h"

#include "engine/assets/fields.h"
#include "gameplay/abilities/item_effects/modifications.h"

namespace Gameplay {

FIELDS(ItemEffectSetting) {
    FIELD(Name);
    FIELD(Description);
    FIELD(Stackable);
    FIELD(Icon);
    FIELD(ChangeColor);
    FIELD(ItemColor);
    FIELD(TextColor);
    FIELD(ItemModifications);
}

std::shared_ptr<ItemEffectData> ItemEffectSetting::GenerateData() const {
    auto data = std::make_shared<ItemEffectData>();
    data->Init(this);
    return data;
}

// An effect with modifications A and B and a `Count` of 2 yields A, B, A, B; a `Count` of 0 yields
// none. The pointers stay owned by the settings.
std::vector<const Modification*> ListModifications(const std::vector<std::shared_ptr<ItemEffectData>>& effects) {
    std::vector<const Modification*> modifications;
    for (const auto& effect : effects) {
        for (int i = 0; i < effect->Count; ++i) {
            for (const auto& modification : effect->Setting->ItemModifications) {
                modifications.push_back(modification.get());
            }
        }
    }
    return modifications;
}

}  // namespace Gameplay
