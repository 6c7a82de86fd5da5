/*
 * Registers the persistent fields and uses the asset's name when a loaded PersistentId is empty.
 */
#include "gameplay/settings/persistent_asset.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(PersistentAsset) {
    FIELD(PersistentId);
    FIELD(TemporaryUnlocked);
}

void PersistentAsset::AfterLoad() {
    if (PersistentId.empty()) {
        PersistentId = AssetName();
    }
}

}  // namespace Gameplay
