/*
 * Draws, interpolates and clamps within spans of decimals or whole numbers. RangeInt converts
 * itself to a Range for its lerps, so these yield fractions, while its draws and clamps stay in
 * integers.
 */
#include "utils/range.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"

namespace Utils {

namespace {

constexpr float kNegligibleSpread = 0.01f;
constexpr int kLowestMinValue = 10;

Range AsDecimals(const RangeInt& range) {
    return {static_cast<float>(range.Min), static_cast<float>(range.Max)};
}

}  // namespace

FIELDS(Range) {
    fields.Positional();
    FIELD(Min);
    FIELD(Max);
}

// Gives false and leaves both ends untouched for a node that is not a number; 0.9 sets both ends
// to 0.9.
bool Range::LoadShorthand(const Engine::ContentNode& node, Engine::Loader& loader) {
    if (node.IsNumber()) {
        Min = Max = static_cast<float>(loader.ReadNumber(node));
    }
    return node.IsNumber();
}

FIELDS(RangeInt) {
    fields.Positional();
    FIELD(Min);
    FIELD(Max);
}

FIELDS(RangeIntMin10) {
    fields.Positional();
    FIELD(Min);
    FIELD(Max);
}

float Range::Random() const {
    return std::abs(Size()) < kNegligibleSpread ? Min : Engine::Random::Shared().Range(Min, Max);
}

float Range::Random(Engine::Random& random) const {
    return Lerp(static_cast<float>(random.NextDouble()));
}

float Range::Lerp(float t) const {
    return Min + std::clamp(t, 0.0f, 1.0f) * Size();
}

float Range::InversLerp(float value) const {
    // Equal ends would divide by zero. From 10 to 20, a value of 15 gives 0.5 and 25 gives 1.
    return Min == Max ? 0.0f : std::clamp((value - Min) / Size(), 0.0f, 1.0f);
}

float Range::Clamp(float value) const {
    return value < Min ? Min : std::min(value, Max);
}

int RangeInt::Random() const {
    return Random(Engine::Random::Shared());
}

int RangeInt::Random(Engine::Random& random) const {
    // Next leaves out its upper bound, hence the added one: a span of 1 to 3 calls Next(1, 4).
    return random.Next(Min, Max + 1);
}

int RangeInt::RandomFromSeed(std::int32_t seed) const {
    // A generator of its own makes the result depend on the seed and the ends alone.
    Engine::Random random(seed);
    return Random(random);
}

float RangeInt::Lerp(float t) const {
    return AsDecimals(*this).Lerp(t);
}

float RangeInt::InversLerp(float value) const {
    return AsDecimals(*this).InversLerp(value);
}

int RangeInt::Clamp(int value) const {
    return value < Min ? Min : std::min(value, Max);
}

int RangeIntMin10::MinValue() const {
    return std::max(Min, kLowestMinValue);
}

}  // namespace Utils
