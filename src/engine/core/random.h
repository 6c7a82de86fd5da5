#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A seeded generator (SplitMix64) that gives the same sequence on every platform. Each call takes exactly one draw,
/// whatever its range, except where noted.
class Random {
public:
    explicit Random(std::int64_t seed) : _state(static_cast<std::uint64_t>(seed)) {}

    /// A generator for outcomes that need not repeat. No two are alike.
    static Random Unseeded();
    /// The one generator shared by everything that has none of its own.
    static Random& Shared();
    /// Makes `Unseeded` and `Shared` repeatable from here on. For tests and tools; the game never calls it.
    static void SetEntropy(std::int64_t seed);

    std::uint64_t NextBits();
    /// In [0, 2^31 - 1).
    int Next();
    /// In [0, max); 0 when `max` is 0 or less.
    int Next(int max);
    /// In [min, max); `min` when the range is empty.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();
    /// In [min, max], both ends included.
    float Range(float min, float max);
    /// Two draws.
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

}  // namespace Engine
