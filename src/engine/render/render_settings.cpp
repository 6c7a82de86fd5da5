/*
 * Binds the game's one rendering asset to its content fields and answers lookups by layer name and
 * quality level.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace Engine {

FIELDS(RenderSettings) {
    FIELD(SortingLayers).Required();
    FIELD(DefaultFont).Required();
    FIELD(QualityScales);
    FIELD(WindowTitle);
    FIELD(WindowIcon);
}

const RenderSettings& RenderSettings::Get() {
    const auto* settings = Content().Find<RenderSettings>(kName);
    if (!settings) {
        throw std::runtime_error("The content has no RenderSettings named 'rendering'.");
    }
    return *settings;
}

// The index is the layer's place in the back-to-front list, so reordering that list changes it.
int RenderSettings::SortingLayerIndex(std::string_view name) const {
    const auto found = std::find(SortingLayers.begin(), SortingLayers.end(), name);
    return found == SortingLayers.end() ? -1 : static_cast<int>(found - SortingLayers.begin());
}

// Levels past the end use the last scale: with two entries, level 5 reads the second. An empty
// list means full resolution.
float RenderSettings::QualityScale(int level) const {
    return QualityScales.empty() ? 1.0f : QualityScales[std::min<std::size_t>(level, QualityScales.size() - 1)];
}

}  // namespace Engine
