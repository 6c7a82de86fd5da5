#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/core/color.h"
#include "engine/core/ordered_map.h"

namespace Engine {

/// content/project.yaml: the names that all other content relies on.
struct ProjectSettings {
    REFLECT_STRUCT(ProjectSettings);

    /// Scene names with their files, in build order.
    using SceneList = OrderedMap<std::string, std::string>;

    std::vector<std::string> Layers{"Default"};
    OrderedMap<std::string, std::string> Languages;  ///< Codes with their English names; the first is the default.
    OrderedMap<std::string, Color> Palette;
    SceneList Scenes;
    SceneList PhoneScenes;  ///< Scenes that the phone game takes from other files.

    /// A name from the palette, optionally followed by an opacity: "Cream", "Night 0.6".
    std::optional<Color> FindColor(const std::string& text) const;
};

}  // namespace Engine
