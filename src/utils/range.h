#pragma once

#include <cstdint>

#include "engine/assets/reflect.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Utils {

/// A span of decimals, both ends included. Written `[0.9, 1.1]` in content, or as one number for no spread.
struct Range {
    REFLECT_STRUCT(Range);

    float Min = 0.0f;
    float Max = 0.0f;

    float Size() const { return Max - Min; }
    /// Draws from the shared generator, both ends possible, unless the ends are practically equal.
    float Random() const;
    float Random(Engine::Random& random) const;
    float Lerp(float t) const;
    float InversLerp(float value) const;
    float Clamp(float value) const;
    bool InsideRange(float value) const { return Min <= value && value <= Max; }
    Engine::Vec2 ToVector2() const { return {Min, Max}; }

    bool LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader);
};

/// A span of whole numbers, both ends included.
struct RangeInt {
    REFLECT_STRUCT(RangeInt);

    int Min = 0;
    int Max = 0;

    int Size() const { return Max - Min; }
    int Random() const;
    int Random(Engine::Random& random) const;
    int RandomFromSeed(std::int32_t seed) const;
    float Lerp(float t) const;
    float InversLerp(float value) const;
    int Clamp(int value) const;
    bool InsideRange(int value) const { return Min <= value && value <= Max; }
    Engine::Vec2 ToVector2() const { return {static_cast<float>(Min), static_cast<float>(Max)}; }
};

/// A span of whole numbers whose lower end never reads below ten.
struct RangeIntMin10 {
    REFLECT_STRUCT(RangeIntMin10);

    int Min = 0;
    int Max = 0;

    int MinValue() const;
};

}  // namespace Utils
