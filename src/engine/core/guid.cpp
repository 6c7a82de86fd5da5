/*
 * Creates random identifiers and converts them to and from text. Reading and writing share one
 * rule for the hyphens, so they agree on the layout.
 */
#include "engine/core/guid.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace Engine {
namespace {

constexpr size_t kTextLength = 36;

// Two digits a byte, so breaks before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12.
bool HyphenPrecedes(size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}

}  // namespace

Guid Guid::New() {
    Guid guid;
    Random random = Random::Unseeded();
    for (uint8_t& byte : guid._bytes) {
        byte = static_cast<uint8_t>(random.NextBits());
    }
    // The version and variant bits that mark an identifier as random.
    guid._bytes[6] = (guid._bytes[6] & 0x0F) | 0x40;
    guid._bytes[8] = (guid._bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // The loop below has no bounds checks: it relies on exactly 32 digits and 4 hyphens.
    if (text.size() != kTextLength) {
        return std::nullopt;
    }
    Guid guid;
    const char* next = text.data();
    for (size_t i = 0; i < guid._bytes.size(); ++i, next += 2) {
        if (HyphenPrecedes(i) && *next++ != '-') {
            return std::nullopt;
        }
        if (std::from_chars(next, next + 2, guid._bytes[i], 16).ptr != next + 2) {
            return std::nullopt;
        }
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < _bytes.size(); ++i) {
        text += fmt::format("{}{:02x}", HyphenPrecedes(i) ? "-" : "", _bytes[i]);
    }
    return text;
}

}  // namespace Engine
