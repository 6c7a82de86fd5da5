#pragma once

#include <optional>
#include <vector>

#include "engine/assets/reflect.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

/// A function of one number, through keys in ascending order; flat before the first key and after the last.
///
/// Written as a list of `[time, value]`, as a number for a constant, as an ease's name for that ease from (0, 0) to
/// (1, 1), or in full, `{Keys: [...], Ease: InOutSine}`.
struct Curve {
    REFLECT_STRUCT(Curve);

    std::vector<Vec2> Keys;
    EEase Ease = EEase::Linear;  ///< The way from each key to the next.

    static Curve Constant(float value) { return {{{0.0f, value}}}; }
    static Curve Between(Vec2 first, Vec2 last, EEase ease = EEase::Linear) { return {{first, last}, ease}; }

    /// 0 without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return Keys.empty() ? 0.0f : Keys.back().x; }

    bool LoadShorthand(const ContentNode& node, Loader& loader);
    void Validate(Validation& check) const;
};

struct GradientKey {
    REFLECT_STRUCT(GradientKey);

    float Time = 0.0f;
    Color Value;
};

/// Colours along [0, 1]. Written as one colour, a list of evenly spaced colours, or a list of `[time, colour]`.
struct Gradient {
    REFLECT_STRUCT(Gradient);

    std::vector<GradientKey> Keys;

    /// White without keys.
    Color Evaluate(float time) const;

    bool LoadShorthand(const ContentNode& node, Loader& loader);
};

}  // namespace Engine
