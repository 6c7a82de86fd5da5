/*
 * Registers the data members of the physics assets and their nested rules with the field macros.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(PhysicsMaterial) {
    FIELD(Friction);
    FIELD(Bounciness);
}

FIELDS(PassThroughRule) {
    FIELD(Layers);
    FIELD(Through);
}

FIELDS(PhysicsSettings) {
    FIELD(PassThrough);
}

}  // namespace Engine
