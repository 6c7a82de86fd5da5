#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class FontFace;

class Font final : public Asset {
    REFLECT(Font, Asset);

    std::string File;                    ///< Among the baked fonts.
    const Font* Bold = nullptr;          ///< Stands in for this font between `<b>` tags.
    std::vector<const Font*> Fallbacks;  ///< Tried in order for characters that it lacks.

    void Validate(Validation& check) const;

    /// Puts other fallbacks in place of `Fallbacks`, to suit the player's language. Applies to texts set afterwards.
    void OverrideFallbacks(std::vector<const Font*> fallbacks) const;

    /// Throws `std::runtime_error` if the file cannot be opened.
    const FontFace& Face() const;
    /// The first face that has the character, or else its own.
    const FontFace& FaceFor(char32_t character) const;

private:
    mutable const FontFace* _face = nullptr;
    mutable std::optional<std::vector<const Font*>> _overriddenFallbacks;
};

}  // namespace Engine
