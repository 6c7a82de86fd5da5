#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

struct BakedSprite {
    std::string Name;
    std::string File;  ///< Within the baked folder's `pictures`.
    glm::ivec2 TexelSize{};
    glm::vec2 Size{};  ///< In pixels of the reference screen, like the border.
    glm::vec2 Pivot{0.5f, 0.5f};
    std::array<float, 4> Border{};                 ///< Left, bottom, right, top.
    std::vector<std::vector<glm::vec2>> Outlines;  ///< In those pixels too, from the lower left corner.
};

/// What the bake step tells the game about the pictures it made.
struct BakedCatalog {
    static constexpr const char* kFileName = "sprites.txt";
    static constexpr const char* kPictureFolder = "pictures";
    static constexpr const char* kFontFolder = "fonts";

    std::string Stamp;  ///< Identifies the sources; one word.
    std::vector<BakedSprite> Sprites;

    /// Nothing if the folder holds no catalog or a damaged one.
    static std::optional<BakedCatalog> Load(const std::filesystem::path& bakedFolder);
    std::string ToText() const;
};

}  // namespace Engine
