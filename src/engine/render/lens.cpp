/*
 * Names the fields of a lens, of which only the shape is required, and draws that shape as a mask.
 */
#include "engine/render/lens.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace Engine {

FIELDS(Lens) {
    FIELD(Shape).Required();
    FIELD(Diameter);
    FIELD(Zoom);
}

void Lens::Draw(DrawList& list) const {
    list.SetMasking(EMasking::DrawsMask);
    list.AddSprite(*Shape, ScreenRect());
}

}  // namespace Engine
