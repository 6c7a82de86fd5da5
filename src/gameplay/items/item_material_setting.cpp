/*
 * Binds a material's fields to its content entry, where only the name is required.
 */
#include "gameplay/items/item_material_setting.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(ItemMaterialSetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(Image);
    FIELD(TextColor);
    FIELD(Density);
    FIELD(Layer);
}

}  // namespace Gameplay
