#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "gameplay/items/item_types.h"

namespace Gameplay {
class FighterSetting;
class PickupItemSetting;
class SkinSetting;
class StartConfiguration;
}  // namespace Gameplay

namespace UI {

/// The run that everyone is offered on one day.
struct DailyChallengeMode {
    const Gameplay::FighterSetting* Fighter = nullptr;
    const Gameplay::SkinSetting* Skin = nullptr;
    const Gameplay::StartConfiguration* Deck = nullptr;
    std::vector<const Gameplay::PickupItemSetting*> DailyChallengePerks;
    std::vector<const Gameplay::PickupItemSetting*> LuckyPaws;

    /// All but the skin, which is the player's own. The order of its draws is what makes devices agree.
    static DailyChallengeMode For(Engine::DateTime localTime);

    /// A preview of the items, perks and paws; the run builds its own.
    Gameplay::ItemList GenerateDeck() const;

    bool operator==(const DailyChallengeMode&) const = default;
};

}  // namespace UI
