#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Engine {

class Collider;

inline constexpr Vec2 kNormalGravity{0.0f, -9.81f};

/// The colliders that a query found, each once, in a buffer of fixed size. Good until the end of the frame.
class ColliderList {
public:
    static constexpr std::size_t kCapacity = 100;

    void Add(Collider* collider) { _colliders.at(_count++) = collider; }

    // NOLINTBEGIN(readability-identifier-naming): the standard container interface
    auto begin() const { return _colliders.begin(); }
    auto end() const { return _colliders.begin() + static_cast<std::ptrdiff_t>(_count); }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // NOLINTEND(readability-identifier-naming)

private:
    std::array<Collider*, kCapacity> _colliders{};
    std::size_t _count = 0;
};

/// Which colliders a query sees. The collision matrix plays no part in queries.
struct QueryFilter {
    LayerMask Layers = LayerMask::All();
    bool IncludeTriggers = false;
    std::size_t MaxResults = ColliderList::kCapacity;
};

struct CastHit {
    Collider* Target = nullptr;
    Vec2 Point{0.0f};
    Vec2 Normal{0.0f};      ///< Out of the target's surface.
    float Distance = 0.0f;  ///< How far the ray, or the circle's centre, got.
};

/// The simulated world as a whole. Units are world units, seconds and degrees.
namespace Physics {

Vec2 Gravity();
/// Wakes every body, so that a resting pile answers too.
void SetGravity(Vec2 gravity);

ColliderList OverlapPoint(Vec2 point, const QueryFilter& filter = {});
ColliderList OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});

/// The nearest hit along `direction`, which has unit length. Shapes that are overlapped at the start are not hit.
std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  const QueryFilter& filter = {});

/// How long the bare solver took over the last step, for benchmarks.
float LastSolverMilliseconds();

// For the frame loop.

/// Simulates `kPhysicsStep` seconds, then delivers the collision callbacks.
void Step();
/// Shows the moving bodies `share` of the way from their pose before the last step to their present one.
void Interpolate(float share);
/// Starts afresh, so that the same scene runs the same way again. No body or collider may be left.
void Reset();

}  // namespace Physics
}  // namespace Engine
