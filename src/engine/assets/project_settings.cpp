/*
 * Lists the project's fields for loading and resolves palette names.
 */
#include "engine/assets/project_settings.h"

#include <charconv>

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(ProjectSettings) {
    FIELD(Layers);
    FIELD(Languages);
    FIELD(Palette);
    FIELD(Scenes);
    FIELD(PhoneScenes);
}

std::optional<Color> ProjectSettings::FindColor(const std::string& text) const {
    const std::size_t space = text.find(' ');
    const Color* color = Palette.Find(text.substr(0, space));
    if (!color) {
        return std::nullopt;
    }
    // Without an opacity the color keeps its own alpha. "Night 0.6" looks up "Night" and parses
    // "0.6"; trailing characters, as in "0.6x", give no color.
    float alpha = color->A;
    const char* end = text.data() + text.size();
    if (space != std::string::npos && std::from_chars(text.data() + space + 1, end, alpha).ptr != end) {
        return std::nullopt;
    }
    return color->WithAlpha(alpha);
}

}  // namespace Engine
