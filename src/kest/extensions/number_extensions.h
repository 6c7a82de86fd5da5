#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Kest {

struct ColorExtensions {
    static Engine::Color SetAlpha(const Engine::Color& color, float alpha) { return color.WithAlpha(alpha); }
};

struct FloatExtensions {
    /// Half a sine wave from 0 to 1.
    static float Eased(float f) {
        return 0.5f + 0.5f * std::sin(Engine::Clamp01(f) * Engine::kPi - Engine::kPi / 2.0f);
    }
    static float Hypotenuse(float f, float other) { return std::sqrt(f * f + other * other); }
};

template <class Integer>
struct WholeNumberExtensions {
    /// Below `min` wraps to `max`, and above `max` to `min`.
    static Integer Increment(Integer i, Integer min, Integer max, Integer value = 1) {
        const Integer sum = i + value;
        if (sum < min) {
            return max;
        }
        return sum > max ? min : sum;
    }
    static Integer FromBytesToMegabytes(Integer bytes) { return bytes / (Integer{1024} * 1024); }
};
using IntegerExtensions = WholeNumberExtensions<int>;
using LongExtensions = WholeNumberExtensions<std::int64_t>;

struct LayerMaskExtensions {
    static bool Contains(Engine::LayerMask mask, int layer) {
        return mask.Contains(layer & (Engine::Layers::kCount - 1));
    }
};

struct Timef {
    static int SecondsToMilliseconds(float seconds) { return Engine::ToInt(seconds * 1000.0f); }
    static std::int64_t SecondsToMilliseconds(double seconds) {
        constexpr double kLargest = 0x1.fp62;
        return std::isnan(seconds) ? 0
                                   : static_cast<std::int64_t>(Engine::Clamp(seconds * 1000.0, -kLargest, kLargest));
    }
    static float MillisecondsToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }
    /// In single precision, though the result is wide.
    static double MillisecondsToSeconds(std::int64_t milliseconds) {
        return static_cast<float>(milliseconds) / 1000.0f;
    }
};

}  // namespace Kest
