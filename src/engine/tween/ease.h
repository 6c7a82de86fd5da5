#pragma once

#include <cstdint>

namespace Engine {

/// After `Linear`, each family has its In, Out and InOut form, in that order.
// clang-format off
enum class EEase : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; the elastic and back families overshoot in between.
float Eased(EEase ease, float t);
float EasedValue(float from, float to, float t, EEase ease);

}  // namespace Engine
