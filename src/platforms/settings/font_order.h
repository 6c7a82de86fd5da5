#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/reflect.h"

namespace Engine {
class Font;
}

namespace Platforms {

/// A font with its fallbacks by language: the same character is drawn differently in Japanese, Chinese and Korean.
struct FontOrder {
    REFLECT_STRUCT(FontOrder);

    const Engine::Font* MainFont = nullptr;
    std::vector<const Engine::Font*> DefaultFontOrder;
    std::vector<const Engine::Font*> JapaneseFontOrder;
    std::vector<const Engine::Font*> ChineseSimplifiedFontOrder;
    std::vector<const Engine::Font*> KoreanFontOrder;

    const std::vector<const Engine::Font*>& FallbacksFor(std::string_view languageCode) const;
};

}  // namespace Platforms
