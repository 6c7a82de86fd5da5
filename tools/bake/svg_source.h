#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/atlas/baked_catalog.h"

namespace Bake {

/// One drawing, and what the attributes of its root element ask of the bake.
struct SvgSource {
    std::filesystem::path File;
    std::string Fingerprint;  ///< Of everything that decides the rendered pixels.
    bool IsTraced = false;
    Engine::BakedSprite Sprite;  ///< Complete but for its place on a page and its outlines.

    /// `name` is the path under the art folder without its extension. Throws if an attribute is missing or malformed.
    static SvgSource Parse(const std::string& name, std::string_view svg);

    /// Renders the drawing to a PNG of `Sprite.TexelSize`. Throws on failure.
    void Render(const std::filesystem::path& png) const;
};

}  // namespace Bake
