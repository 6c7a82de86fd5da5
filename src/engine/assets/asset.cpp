/*
 * Gives the base asset type an empty field list.
 */
#include "engine/assets/asset.h"

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(Asset) {}

}  // namespace Engine
