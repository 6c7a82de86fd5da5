#pragma once

#include <vector>

#include "gameplay/settings/persistent_asset.h"
#include "gameplay/settings/start_item.h"

namespace Gameplay {

class ClawSetting;
class CurrencySetting;
class FighterSetting;

struct StartCurrency {
    REFLECT_STRUCT(StartCurrency);

    const CurrencySetting* Currency = nullptr;
    int Amount = 0;
};

/// A deck: what a run begins with.
class StartConfiguration final : public PersistentAsset {
    REFLECT(StartConfiguration, PersistentAsset);

public:
    bool UseAsDailyChallengeDeck = false;
    std::vector<const FighterSetting*> NotCompatibleFighters;
    int MaxItemsPerRound = 0;  ///< How many deck items the machine takes in at each turn.
    float ClawTimer = 0.0f;
    float ItemScale = 1.0f;
    int ClawSlots = 3;
    int FluffCount = 0;
    std::vector<StartItem> Items;
    std::vector<StartItem> CharacterSpecificItems;  ///< The fighter's own items, which come along with any deck.
    std::vector<StartCurrency> Currency;
    std::vector<const ClawSetting*> Claws;
    std::vector<StartItem> Perks;  ///< `Amount` is the size of the stack.
    const ClawSetting* DefaultClaw = nullptr;

    ItemList GenerateDeck(bool includeCharacterSpecificItems) const;
    ItemList GeneratePerks() const;
};

}  // namespace Gameplay
