#pragma once

namespace Gameplay {

/// What the reward popup offers.
enum class ERewardType {
    RandomItem = 0,
    RandomPerk = 1,
    SpecificItem = 2,
    RandomRareItem = 3,
};

}  // namespace Gameplay
