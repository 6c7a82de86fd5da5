/*
 * Puts a title and one or two groups of items on the tab, taken from given lists, a fighter's
 * starting deck or a fighter's rewards. The form with perks also passes clicks and swaps in the
 * list on to the static events of the class, so listeners need not know which tab is open.
 */
#include "ui/tabs/deck_tab.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/settings/start_configuration.h"
#include "ui/tabs/switchable_item_list.h"

namespace UI {
namespace {

constexpr const char* kDeckTitle = "MainScene/RewardScreen/DeckTitle";
constexpr const char* kItemsTitle = "MainScene/General/ItemsTitle";
constexpr const char* kPerksTitle = "MainScene/General/PerksTitle";
constexpr const char* kRewardsTitle = "StartScene/RewardItemsTitle";

}  // namespace

FIELDS(DeckTab) {
    FIELD(TitleLabel).Required();
    FIELD(Items).Required();
}

void DeckTab::Init(const Gameplay::ItemList& items, const Gameplay::ItemList& perks) {
    TitleLabel->SetKey(kDeckTitle);
    Items->Init({{kItemsTitle, items}, {kPerksTitle, perks}});
    // Dropped first because Init may run again on the same tab; a second pair of handlers would
    // raise each event twice.
    Items->OnItemClicked.Unsubscribe(this);
    Items->OnListSwapped.Unsubscribe(this);
    Items->OnItemClicked.Subscribe(this, [](int group) { OnItemClicked.Raise(group); });
    Items->OnListSwapped.Subscribe(this, [](int group) { OnListSwapped.Raise(group); });
}

// With a single group there is no swap to report, and this form subscribes to nothing.
void DeckTab::Init(const Gameplay::ItemList& items) const {
    TitleLabel->SetKey(kDeckTitle);
    Items->Init({{kItemsTitle, items}});
}

void DeckTab::InitFromStartDeck(const Gameplay::FighterSetting& fighter) const {
    // Picks the form with one list, so the tab gets the deck title and no perks.
    Init(fighter.StartConfiguration->GenerateDeck(true));
}

void DeckTab::InitFromRewards(const Gameplay::FighterSetting& fighter) const {
    TitleLabel->SetKey(kRewardsTitle);
    Items->Init({{"", fighter.GenerateRewardItems()}});
}

}  // namespace UI
