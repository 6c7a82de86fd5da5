#pragma once

#include <string>

#include "engine/assets/reflect.h"

namespace Engine {

/// Named, shared, read-only content. Assets live as long as their library, so they are held as plain `const T*`.
class Asset : public Record {
    REFLECT(Asset, Record);

    /// The key it was written under; unique among the assets of its type.
    const std::string& AssetName() const { return _assetName; }

private:
    friend class ContentLibrary;

    std::string _assetName;
};

}  // namespace Engine
