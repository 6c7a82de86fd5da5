#pragma once

#include <cstdint>
#include <functional>

#include "engine/physics/physics.h"

class b2Fixture;
class b2Shape;
struct b2Transform;

namespace Engine {

/// Whether a query with that filter sees the fixture.
bool Accepts(const QueryFilter& filter, const b2Fixture& fixture);

/// One query, which reports each collider once however many of its fixtures are hit.
class OverlapSearch {
public:
    /// Goes on for as long as `report` returns true; the filter's `MaxResults` is then the caller's business.
    OverlapSearch(const QueryFilter& filter, std::function<bool(Collider&)> report);
    OverlapSearch(const QueryFilter& filter, ColliderList& results);

    void Within(const b2Shape& shape, const b2Transform& place);
    /// Leaves out `area` itself.
    void Within(Collider& area);

private:
    QueryFilter _filter;
    std::function<bool(Collider&)> _report;
    std::uint64_t _number;
    bool _isOver = false;
};

}  // namespace Engine
