#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class Font;
class Sprite;

/// What drawing needs to know about the game. There is one, named "rendering".
class RenderSettings final : public Asset {
    REFLECT(RenderSettings, Asset);

    static constexpr std::string_view kName = "rendering";

    std::vector<std::string> SortingLayers;  ///< Back to front.
    const Font* DefaultFont = nullptr;
    std::vector<float> QualityScales;  ///< The share of the resolution that each quality level draws at.
    std::string WindowTitle;
    const Sprite* WindowIcon = nullptr;

    /// Throws `std::runtime_error` if the loaded content has none.
    static const RenderSettings& Get();

    /// -1 for an unknown name.
    int SortingLayerIndex(std::string_view name) const;
    float QualityScale(int level) const;
};

}  // namespace Engine
