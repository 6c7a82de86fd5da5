/*
 * Lists the stored fields of the sorted types and checks their sorting layer.
 */
#include "engine/render/drawable.h"

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/render/render_settings.h"

namespace Engine {

FIELDS(Sorted) {
    FIELD(SortingLayer);
    FIELD(SortingOrder);
}

FIELDS(SortingGroup) {}

FIELDS(Drawable) {}

void Sorted::Validate(Validation& check) const {
    const auto* settings = check.Library().Find<RenderSettings>(RenderSettings::kName);
    // Without render settings in the library any name passes; a negative index means the name is
    // unknown.
    if (settings && settings->SortingLayerIndex(SortingLayer) < 0) {
        check.Error("SortingLayer", "there is no sorting layer '" + SortingLayer + "'");
    }
}

}  // namespace Engine
