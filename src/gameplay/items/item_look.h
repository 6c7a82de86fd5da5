#pragma once

#include "engine/core/color.h"

namespace Engine {
class Sprite;
}

namespace Gameplay {

class PickupItemData;

/// The tint and the picture that an item's seed picks for it, so that it looks the same wherever it is shown.
struct ItemLook {
    Engine::Color Tint;
    const Engine::Sprite* Picture = nullptr;

    static ItemLook Of(const PickupItemData& item);
};

}  // namespace Gameplay
