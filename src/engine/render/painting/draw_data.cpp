/*
 * Packs float colours into four bytes, rounding each channel to a whole number from 0 to 255.
 */
#include "engine/render/painting/draw_data.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::uint8_t ToByte(float value) {
    // Written so that NaN comes out as 0.
    return value > 0.0f ? static_cast<std::uint8_t>(std::lrint(std::min(value, 1.0f) * UINT8_MAX)) : 0;
}

}  // namespace

PackedColor PackedColor::From(float red, float green, float blue, float alpha) {
    return {ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
}

// Pure red at half alpha comes out as 128, 0, 0, 128.
PackedColor PackedColor::Premultiplied(const Color& color) {
    return From(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
}

}  // namespace Engine
