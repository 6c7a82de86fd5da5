/*
 * Each draw adds a fixed odd step to a 64-bit counter and scrambles the result, and the other
 * methods scale its high bits to their range. A hidden generator, filled from the system's random
 * device on first use, supplies the seeds of unseeded generators. The shared generator is one of
 * these.
 */
#include "engine/core/random.h"

#include <random>

namespace Engine {
namespace {

Random& Entropy() {
    static Random entropy = [] {
        std::random_device device;
        return Random(static_cast<std::int64_t>((std::uint64_t{device()} << 32U) | device()));
    }();
    return entropy;
}

}  // namespace

Random Random::Unseeded() {
    return Random(static_cast<std::int64_t>(Entropy().NextBits()));
}

Random& Random::Shared() {
    static Random shared = Unseeded();
    return shared;
}

void Random::SetEntropy(std::int64_t seed) {
    // Created before the reseeding, so that its own first seed is not drawn from the new sequence.
    Random& shared = Shared();
    Entropy() = Random(seed);
    shared = Unseeded();
}

std::uint64_t Random::NextBits() {
    _state += 0x9e3779b97f4a7c15U;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

int Random::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int Random::Next(int max) {
    return Next(0, max);
}

int Random::Next(int min, int max) {
    const auto span = static_cast<std::uint64_t>(std::max<std::int64_t>(0, std::int64_t{max} - min));
    // Scales by multiplying: with a span of 10, upper bits of 0x80000000 give 5. A span of 0 still
    // uses a draw.
    return static_cast<int>(min + static_cast<std::int64_t>(((NextBits() >> 32U) * span) >> 32U));
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11U) * 0x1.0p-53;
}

float Random::Range(float min, float max) {
    constexpr float kLargest24Bits = 16777215.0f;
    return std::lerp(min, max, static_cast<float>(NextBits() >> 40U) / kLargest24Bits);
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area instead of crowding the centre.
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    return Rotated({radius, 0.0f}, Range(0.0f, 360.0f));
}

}  // namespace Engine
