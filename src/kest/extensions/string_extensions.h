#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enums.h"

namespace Kest {

/// Texts are UTF-8, and lengths count characters.
struct StringExtensions {
    static void CopyToClipboard(const std::string& text);
    static std::string Truncate(std::string_view value, int length);
    /// Cuts at the first blank at or after `length`; without one, the text stays whole.
    static std::string TruncateAtWord(std::string_view value, int length);
    /// Every run of white space becomes one `blank`.
    static std::string RemoveMultipleWhiteSpaces(std::string_view input, char blank = ' ');
    static std::string RemoveLineBreaks(std::string_view input);
    static std::string RemoveTags(std::string_view input);
    /// Words all in capitals stay so. Of the cultures, only Turkish and Azerbaijani have rules of their own.
    static std::string ToTitleCase(std::string_view text, std::string_view culture);
    static std::string ToLower(std::string_view text);
    /// "PlayerHealthBar" gives "player health bar".
    static std::string ToLowerAddSpaces(std::string_view text, bool preserveAcronyms);
    /// Throws for an empty text.
    static std::string FirstCharToUpper(std::string_view input);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

    /// Ignores case; throws for an unknown name.
    template <class Enum>
    static Enum ToEnum(std::string_view value) {
        for (const Enum candidate : Engine::EnumValues<Enum>()) {
            if (EqualsIgnoringCase(Engine::EnumName(candidate), value)) {
                return candidate;
            }
        }
        throw std::invalid_argument("No enumeration value is named " + std::string(value));
    }
};

}  // namespace Kest
