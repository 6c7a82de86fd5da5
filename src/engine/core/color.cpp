/*
 * Converts colours to and from hexadecimal text, one byte per channel.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is no hex digit, so "12345g" ends early and
    // is refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.begin(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 6) {
        // Six digits get an opaque alpha: "FF8000" becomes 0xFF8000FF, and the shifts below then
        // fit both lengths.
        bits = (bits << 8U) | 0xffU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xffU) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex(bool withAlpha) const {
    const auto digits = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255.0f)); };
    return digits(R) + digits(G) + digits(B) + (withAlpha ? digits(A) : "");
}

}  // namespace Engine
