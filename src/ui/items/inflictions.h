#pragma once

#include <vector>

#include "gameplay/text/text_links.h"

namespace Gameplay {
class EnemySetting;
}

namespace UI {

/// An item, status effect or item effect that an enemy's attack brings into the fight.
struct Infliction {
    Gameplay::LinkInformation Term;
    const Gameplay::PickupItemSetting* Item = nullptr;  ///< Null for an effect.
};

/// In the order of the enemy's attacks, with repeats.
std::vector<Infliction> ListInflictions(const Gameplay::EnemySetting& enemy);

}  // namespace UI
