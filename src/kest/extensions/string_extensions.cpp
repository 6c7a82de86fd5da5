/*
 * Cuts, cleans and recases UTF-8 text. Work that counts characters or changes case decodes to code
 * points first and encodes the result at the end, so no character is split. Removing line breaks
 * and tags stays on bytes, because the ASCII signs it looks for never occur inside a longer UTF-8
 * sequence. Comparison without case goes through `ToLower`, and enumeration lookup by name builds
 * on that.
 */
#include "kest/extensions/string_extensions.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "engine/app/application.h"
#include "engine/core/utf8.h"

namespace Kest {
namespace {

using Engine::Utf8::Decode;
using Engine::Utf8::Encode;

/// The character classes of Unicode, whatever locale the player runs in.
locale_t Unicode() {
    // Made on the first call and kept for the whole run, as each character test needs it.
    static const locale_t kLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return kLocale;
}

bool IsUpper(char32_t c) {
    return iswupper_l(c, Unicode()) != 0;
}

bool IsSpace(char32_t c) {
    return iswspace_l(c, Unicode()) != 0;
}

bool IsInWord(char32_t c) {
    // The apostrophe belongs to the word, so "don't" becomes "Don't" and not "Don'T".
    return iswalnum_l(c, Unicode()) != 0 || c == U'\'';
}

char32_t Upper(char32_t c, bool hasDottedI = false) {
    return hasDottedI && c == U'i' ? U'İ' : towupper_l(c, Unicode());
}

char32_t Lower(char32_t c, bool hasDottedI = false) {
    return hasDottedI && c == U'I' ? U'ı' : towlower_l(c, Unicode());
}

}  // namespace

void StringExtensions::CopyToClipboard(const std::string& text) {
    Engine::Application::SetClipboard(text);
}

std::string StringExtensions::Truncate(std::string_view value, int length) {
    // A negative length would turn into a huge unsigned count and keep the whole text; raised to
    // 0, it gives an empty one.
    return Encode(Decode(value).substr(0, std::max(length, 0)));
}

std::string StringExtensions::TruncateAtWord(std::string_view value, int length) {
    const std::u32string text = Decode(value);
    // With length 7, "hello big world" is cut at the blank at index 9 and gives "hello big".
    return Encode(text.substr(0, text.find(U' ', std::max(length, 0))));
}

std::string StringExtensions::RemoveMultipleWhiteSpaces(std::string_view input, char blank) {
    std::u32string result;
    bool inRun = false;
    for (const char32_t c : Decode(input)) {
        // `exchange` returns the state before this character, while the right side already reads
        // the new one. Only the second and later blanks of a run are therefore dropped.
        const bool continuesRun = std::exchange(inRun, IsSpace(c)) && inRun;
        if (!continuesRun) {
            result += inRun ? static_cast<char32_t>(blank) : c;
        }
    }
    return Encode(result);
}

std::string StringExtensions::RemoveLineBreaks(std::string_view input) {
    std::string result(input);
    std::erase_if(result, [](char c) { return c == '\r' || c == '\n'; });
    return result;
}

std::string StringExtensions::RemoveTags(std::string_view input) {
    std::string result;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // A '<' with no '>' on its own line is plain text: "<b>Hi</b> 1 < 2" gives "Hi 1 < 2".
        const std::size_t end = input[i] == '<' ? input.find_first_of(">\n", i) : std::string_view::npos;
        if (end != std::string_view::npos && input[end] == '>') {
            i = end;
        } else {
            result += input[i];
        }
    }
    return result;
}

std::string StringExtensions::ToTitleCase(std::string_view text, std::string_view culture) {
    const bool hasDottedI = culture.starts_with("tr") || culture.starts_with("az");
    std::u32string result = Decode(text);
    for (auto word = result.begin(); (word = std::find_if(word, result.end(), IsInWord)) != result.end();) {
        const auto end = std::find_if_not(word, result.end(), IsInWord);
        // A word counts as all capitals if upper-casing changes none of its characters: "the NASA
        // probe" gives "The NASA Probe".
        if (std::any_of(word, end, [](char32_t c) { return Upper(c) != c; })) {
            *word = Upper(*word, hasDottedI);
            std::transform(word + 1, end, word + 1, [hasDottedI](char32_t c) { return Lower(c, hasDottedI); });
        }
        word = end;
    }
    return Encode(result);
}

std::string StringExtensions::ToLower(std::string_view text) {
    std::u32string result = Decode(text);
    std::ranges::transform(result, result.begin(), [](char32_t c) { return Lower(c); });
    return Encode(result);
}

std::string StringExtensions::ToLowerAddSpaces(std::string_view text, bool preserveAcronyms) {
    const std::u32string source = Decode(text);
    // Holds for an empty text too.
    if (std::ranges::all_of(source, IsSpace)) {
        return {};
    }
    std::u32string result;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (i > 0 && IsUpper(source[i]) && source[i - 1] != U' ') {
            // A capital followed by a non-capital starts the next word. "HTTPServer" gives "http
            // server" with `preserveAcronyms` and "httpserver" without.
            const bool endsAcronym = preserveAcronyms && i + 1 < source.size() && !IsUpper(source[i + 1]);
            if (!IsUpper(source[i - 1]) || endsAcronym) {
                result += U' ';
            }
        }
        result += Lower(source[i]);
    }
    return Encode(result);
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) {
        throw std::invalid_argument("input cannot be empty");
    }
    std::u32string text = Decode(input);
    text.front() = Upper(text.front());
    return Encode(text);
}

bool StringExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

}  // namespace Kest
