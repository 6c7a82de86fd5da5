/*
 * Registers the font lists and picks the fallback fonts for a language code.
 */
#include "platforms/settings/font_order.h"

#include "engine/assets/fields.h"
#include "engine/text/font.h"

namespace Platforms {

FIELDS(FontOrder) {
    FIELD(MainFont);
    FIELD(DefaultFontOrder);
    FIELD(JapaneseFontOrder);
    FIELD(ChineseSimplifiedFontOrder);
    FIELD(KoreanFontOrder);
}

const std::vector<const Engine::Font*>& FontOrder::FallbacksFor(std::string_view languageCode) const {
    if (languageCode == "ja") {
        return JapaneseFontOrder;
    }
    if (languageCode == "ko") {
        return KoreanFontOrder;
    }
    // Codes are compared in full: "zh-CN" gets the simplified Chinese list, while "zh-TW" or plain
    // "zh" falls through to the default one.
    return languageCode == "zh-CN" ? ChineseSimplifiedFontOrder : DefaultFontOrder;
}

}  // namespace Platforms
