/*
 * Finds the colliders that overlap a shape and hands them to a callback until it returns false.
 * Each search draws a new number and stamps it on what it reports, so further fixtures of a
 * collider are passed over, also across several calls of Within.
 */
#include "engine/physics/overlap_search.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace Engine {
namespace {

std::uint64_t searchCount = 0;

}  // namespace

bool Accepts(const QueryFilter& filter, const b2Fixture& fixture) {
    return (filter.IncludeTriggers || !fixture.IsSensor()) &&
           filter.Layers.Contains(fixture.GetFilterData().groupIndex);
}

OverlapSearch::OverlapSearch(const QueryFilter& filter, std::function<bool(Collider&)> report)
    : _filter(filter), _report(std::move(report)), _number(++searchCount) {
    PhysicsWorld::Get().BuildStaleColliders();
}

OverlapSearch::OverlapSearch(const QueryFilter& filter, ColliderList& results)
    : OverlapSearch(filter, [&results, limit = std::min(filter.MaxResults, ColliderList::kCapacity)](Collider& found) {
          results.Add(&found);
          return results.size() < limit;
      }) {}

void OverlapSearch::Within(const b2Shape& shape, const b2Transform& place) {
    b2AABB bounds{};
    shape.ComputeAABB(&bounds, place, 0);
    ForEachFixtureNear(PhysicsWorld::Get().Native(), bounds, [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(fixture);
        // The cheap tests come first and the exact overlap last, as the bounds only narrow down
        // the candidates.
        if (!_isOver && collider._foundBySearch != _number && Accepts(_filter, fixture) &&
            b2TestOverlap(&shape, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform())) {
            collider._foundBySearch = _number;
            // Kept in the object, so the remaining fixtures of an area are skipped too.
            _isOver = !_report(collider);
        }
        return !_isOver;
    });
}

void OverlapSearch::Within(Collider& area) {
    // Stamped in advance, the area looks as if already reported.
    area._foundBySearch = _number;
    for (const b2Fixture* fixture : area._fixtures) {
        Within(*fixture->GetShape(), fixture->GetBody()->GetTransform());
    }
}

}  // namespace Engine
