/*
 * Computes eased progress between 0 and 1. Only the In form of each family is written out; Eased
 * mirrors it to get the Out and InOut forms.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace Engine {
namespace {

float InBounce(float t) {
    // Four parabolic hops, each a quarter as high as the one before.
    constexpr float kWidth = 2.75f;
    // Measured back from the end, so t = 1 is the top of the highest hop. Of the four parabolas,
    // the largest at x is the hop under way.
    const float x = (1.0f - t) * kWidth;
    const auto hop = [x](float center, float height) { return height - (x - center) * (x - center); };
    return std::max({hop(0.0f, 1.0f), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

constexpr float kBackOvershoot = 1.70158f;

// Must keep the order of the families in EEase, since Eased indexes it by number.
constexpr std::array<float (*)(float), 10> kInForms{
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * kPi / 0.3f); },
    [](float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); },
    InBounce,
};

}  // namespace

float Eased(EEase ease, float t) {
    // Makes the ends exact, which not every form does: the exponential one gives about 0.001 at 0.
    if (t <= 0.0f || t >= 1.0f || ease == EEase::Linear) {
        return Clamp01(t);
    }
    // InOutCubic is 9, so its index is 8: family 2, form 2.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kInForms[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1.0f - in(1.0f - t);
        default:
            // Two half-size copies that meet at 0.5: InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

float EasedValue(float from, float to, float t, EEase ease) {
    // Unclamped, or the overshoot of elastic and back would be cut off.
    return LerpUnclamped(from, to, Eased(ease, t));
}

}  // namespace Engine
