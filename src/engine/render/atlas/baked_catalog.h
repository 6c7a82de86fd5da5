#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// Side of the pages that small pictures and glyphs share. All pages of this size can be drawn in one batch.
inline constexpr int kAtlasPageSize = 1024;
/// How many times a page is halved for drawing small; pictures are spaced so that none of these levels mixes them.
inline constexpr int kAtlasReductions = 3;

struct BakedPage {
    std::string File;  ///< Within the baked folder's `pages`.
    glm::ivec2 Size{};
};

struct BakedSprite {
    std::string Name;
    int Page = 0;
    glm::ivec2 TexelCorner{};  ///< Upper left, on the page.
    glm::ivec2 TexelSize{};
    glm::vec2 Size{};  ///< In pixels of the reference screen, like the border.
    glm::vec2 Pivot{0.5f, 0.5f};
    std::array<float, 4> Border{};                 ///< Left, bottom, right, top.
    std::vector<std::vector<glm::vec2>> Outlines;  ///< In those pixels too, from the lower left corner.
};

/// What the bake step tells the game about the pictures it made.
struct BakedCatalog {
    static constexpr const char* kFileName = "sprites.txt";
    static constexpr const char* kPageFolder = "pages";
    static constexpr const char* kFontFolder = "fonts";

    std::string Stamp;  ///< Identifies the sources; one word.
    std::vector<BakedPage> Pages;
    std::vector<BakedSprite> Sprites;

    /// Nothing if the folder holds no catalog or a damaged one.
    static std::optional<BakedCatalog> Load(const std::filesystem::path& bakedFolder);
    std::string ToText() const;
};

}  // namespace Engine
