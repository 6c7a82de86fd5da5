/*
 * Finds the font face that can draw a character. A face is opened when first needed and
 * remembered; one that fails to open is tried again on the next call.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/render/atlas/baked_catalog.h"
#include "engine/text/font_face.h"

namespace Engine {
namespace {

const FontFace* OpenFace(const ContentLibrary& library, const std::string& file) {
    return FontFace::Open(library.BakedFolder() / BakedCatalog::kFontFolder / file);
}

}  // namespace

FIELDS(Font) {
    FIELD(File).Required();
    FIELD(Bold);
    FIELD(Fallbacks);
}

void Font::Validate(Validation& check) const {
    check.Require(OpenFace(check.Library(), File) != nullptr, "File", "is not among the baked fonts");
}

void Font::OverrideFallbacks(std::vector<const Font*> fallbacks) const {
    _overriddenFallbacks = std::move(fallbacks);
}

const FontFace& Font::Face() const {
    if (!_face) {
        _face = OpenFace(Content(), File);
    }
    if (!_face) {
        throw std::runtime_error("Could not open the font " + File);
    }
    return *_face;
}

const FontFace& Font::FaceFor(char32_t character) const {
    if (!Face().Has(character)) {
        // An overriding list replaces the font's own even when it is empty. Each fallback is asked
        // only for its own face, not for its fallbacks, so fonts that name each other cannot loop.
        for (const Font* fallback : _overriddenFallbacks ? *_overriddenFallbacks : Fallbacks) {
            if (fallback && fallback->Face().Has(character)) {
                return fallback->Face();
            }
        }
    }
    return Face();
}

}  // namespace Engine
