#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/asset.h"

namespace Gameplay {

/// A settings asset that saves and the player's progress refer to.
class PersistentAsset : public Engine::Asset {
    REFLECT(PersistentAsset, Engine::Asset);

public:
    /// What saves call this asset; its name unless written out. Write out the old name when renaming a shipped asset.
    std::string PersistentId;
    /// The asset's place in its list of the configuration.
    mutable std::uint16_t Index = 0;
    /// Opens a locked asset, for trying it out.
    bool TemporaryUnlocked = false;

    bool IsLocked() const { return _locked && !TemporaryUnlocked; }
    /// The lock mirrors the player's progress rather than the content, which is why a shared asset can change it.
    void SetIsLocked(bool locked) const { _locked = locked; }

    void AfterLoad();

private:
    mutable bool _locked = false;
};

}  // namespace Gameplay
