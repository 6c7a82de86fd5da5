/*
 * Converts between UTF-8 bytes and code points, one character at a time.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xC3 has two, ASCII has none and a stray
    // continuation byte has one.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    char32_t character = lead & (0xFFU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the text and is decoded next as a lead.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return kReplacementCharacter;
        }
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return length == 1 || length > 4 || character > kLastCharacter ? kReplacementCharacter : character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // Ends because each call takes at least the lead byte.
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte gets one more leading one than there are following bytes: 0xE9 has one
        // following, so the lead is 0xC0 | 3 = 0xC3, then comes 0xA9.
        const unsigned lead = following == 0 ? 0U : 0xFF80U >> following;
        bytes += static_cast<char>(lead | character >> (6 * following));
        for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
            bytes += static_cast<char>(0x80U | (character >> shift & 0x3FU));
        }
    }
    return bytes;
}

}  // namespace Engine::Utf8
