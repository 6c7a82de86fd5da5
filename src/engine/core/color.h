#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An sRGB colour with straight alpha; channels run from 0 to 1.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    /// Reads "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBB" or "RRGGBBAA" in upper case, without "#".
    std::string ToHex(bool withAlpha = false) const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Engine
