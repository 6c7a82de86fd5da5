/*
 * Keeps the list of colliders that each collider ignores, always entered on both sides.
 */
#include "kest/spatial/solids.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Kest {

FIELDS(MeshFilter) {
    FIELD(Vertices);
}

FIELDS(Collider3D) {}

void Collider3D::IgnoreCollision(Collider3D& other) {
    if (!Ignores(other)) {
        _ignored.emplace_back(&other);
        // The entry above is made first, so the call back finds the pair on its next turn and the
        // recursion ends.
        other.IgnoreCollision(*this);
    }
}

bool Collider3D::Ignores(const Collider3D& other) const {
    return std::ranges::any_of(_ignored, [&other](const auto& ignored) { return ignored.Get() == &other; });
}

}  // namespace Kest
