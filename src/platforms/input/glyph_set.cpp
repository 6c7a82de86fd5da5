/*
 * Lists the loadable fields of the glyph assets and looks up pictures: a set finds the entry for a
 * key or gamepad element, and that entry picks the picture for the axis direction.
 */
#include "platforms/input/glyph_set.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "platforms/runtime.h"

namespace Platforms {

FIELDS(GlyphSetNameEntry) {
    FIELD(Name).Required();
    FIELD(GlyphSet).Required();
}

FIELDS(ButtonGlyph) {
    FIELD(ElementIdentifierId);
    FIELD(Key);
    FIELD(Glyph).Required();
    FIELD(IsAxis);
    FIELD(GlyphPos);
    FIELD(GlyphNeg);
}

FIELDS(GlyphSet) {
    FIELD(IsKeyboard);
    FIELD(ControllerGUIDs);
    FIELD(_defaultOnPlatforms);
    FIELD(UseNameAsIdentifier);
    FIELD(NameEntries);
    FIELD(Glyphs);
}

const Engine::Sprite* ButtonGlyph::GetGlyph(Engine::EAxisRange axisRange) const {
    switch (axisRange) {
        case Engine::EAxisRange::Full:
            return Glyph;
        case Engine::EAxisRange::Positive:
            // Without a picture for the direction the general one serves, so an axis with only
            // `GlyphNeg` shows `Glyph` for positive.
            return IsAxis && GlyphPos ? GlyphPos : Glyph;
        case Engine::EAxisRange::Negative:
            return IsAxis && GlyphNeg ? GlyphNeg : Glyph;
    }
    return nullptr;
}

bool GlyphSet::IsDefault() const {
    return std::ranges::count(_defaultOnPlatforms, Runtime::CurrentPlatform) > 0;
}

const Engine::Sprite* GlyphSet::GetGlyph(int elementIdentifierId, Engine::EAxisRange axisRange) const {
    // `IsKeyboard` decides which enumeration the number belongs to, as the same number may occur
    // in both. The first match wins, and no match gives null.
    const auto glyph = std::ranges::find(Glyphs, elementIdentifierId, [this](const ButtonGlyph& candidate) {
        return IsKeyboard ? static_cast<int>(candidate.Key) : static_cast<int>(candidate.ElementIdentifierId);
    });
    return glyph != Glyphs.end() ? glyph->GetGlyph(axisRange) : nullptr;
}

}  // namespace Platforms
