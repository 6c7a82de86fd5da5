#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace Engine {

class Sprite;

/// What the tags round a character make of it.
struct TextFormat {
    std::optional<Color> Tint;
    float Scale = 1.0f;  ///< Of the style's size.
    bool IsBold = false;
    bool IsItalic = false;
    int Link = -1;
    const Sprite* Picture = nullptr;  ///< Set for the one character that stands for an inline picture.
};

/// A text with its tags taken out. The three lists have an entry for each character.
struct RichText {
    std::u32string Characters;
    std::vector<TextFormat> Formats;
    std::vector<std::size_t> SourceBytes;  ///< Where each character starts in the source, and then its length.
    std::vector<TextLink> Links;

    /// Never fails: bad UTF-8 becomes replacement characters, and what is no known tag stays as text.
    static RichText Parse(std::string_view source, const TextStyle& style);
};

}  // namespace Engine
