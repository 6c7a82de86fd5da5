/*
 * Lists the items of the active machine and shows a card for the one being previewed. Opening
 * starts Fill as a task, which picks the machine and fills the list; Update stays idle until that
 * has finished, then passes the group's previewed item to the card and to the shared
 * HighlightedItem. The dungeon visuals are hidden while the overlay is open.
 */
#include "ui/hud/overviews/item_overlay_display.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "gameplay/machines/claw_machine/claw_machine.h"
#include "gameplay/machines/claw_machine/pickup_item.h"
#include "gameplay/machines/lucky_wheel/lucky_wheel.h"
#include "gameplay/machines/pachinko/pachinko_machine.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "platforms/runtime.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/popups/shared_popups.h"

namespace UI {
namespace {

using Gameplay::Game;
using Platforms::Runtime;

constexpr std::size_t kMostItemsListedAtOnce = 100;
constexpr double kShortestLoadingSeconds = 0.05;

Gameplay::ItemList PileOf(const Gameplay::ClawMachine& machine) {
    Gameplay::ItemList pile;
    for (const Engine::Ref<Gameplay::PickupItem>& item : machine.CurrentItems) {
        if (item) {
            pile.push_back(item->Data);
        }
    }
    return pile;
}

}  // namespace

FIELDS(ItemOverlayDisplay) {
    FIELD(Items).Required();
    FIELD(Group).Required();
    FIELD(ItemDisplay).Required();
    FIELD(LoadingScreen).Required();
}

void ItemOverlayDisplay::Show(bool show) {
    const Game& game = *Game::Instance;
    Owner().SetActive(show);
    if (show && !_isShown) {
        Init();
    }
    _isShown = show;
    // HighlightedItem is static and Update stops setting it after closing, so it has to be cleared
    // here.
    if (!show) {
        HighlightedItem.reset();
    } else if (game.DungeonOverview->IsShown()) {
        game.DungeonOverview->Show(false);
    }
    game.Dungeon->ShowDungeonVisuals(!show);
}

void ItemOverlayDisplay::Init() {
    // Must be reset before the task starts, since Fill sets it at its end.
    _initialized = false;
    _currentItem.reset();
    ItemDisplay->Owner().SetActive(false);
    StartTask(Fill());
}

Engine::Task ItemOverlayDisplay::Fill() {
    const Game& game = *Game::Instance;
    LoadingScreen->SetActive(false);
    // An active pachinko machine comes before an active wheel; the claw machine is the fallback
    // and must exist then.
    if (game.PachinkoMachine && game.PachinkoMachine->IsActive()) {
        ListPrizes({game.PachinkoMachine->RewardItem()});
    } else if (game.LuckyWheel && game.LuckyWheel->IsActive()) {
        ListPrizes(game.LuckyWheel->GetAllItemsOnTheWheel());
    } else {
        co_await ListPile(PileOf(*game.ClawMachine));
    }
    _initialized = true;
}

void ItemOverlayDisplay::ListPrizes(Gameplay::ItemList prizes) const {
    std::erase(prizes, nullptr);
    Items->DisableGrouping = true;
    Items->Init(prizes);
    if (!Items->Items.empty()) {
        Group->SetSelectedItem(Items->Items.front());
    }
}

Engine::Task ItemOverlayDisplay::ListPile(Gameplay::ItemList pile) const {
    // Both ways of filling set this, as they share one deck and the other's choice would otherwise
    // remain.
    Items->DisableGrouping = false;
    // A pile of 100 is listed at once; 101 items go through the loading screen.
    if (pile.size() <= kMostItemsListedAtOnce) {
        Items->Init(pile);
        co_return;
    }
    // The end is fixed before the work starts: if listing takes 0.02 seconds, the screen stays for
    // about 0.03 more.
    const double earliestEnd = Engine::Time::RealNow() + kShortestLoadingSeconds;
    LoadingScreen->SetActive(true);
    co_await Items->InitFrameTask(std::move(pile));
    co_await Engine::Until([earliestEnd] { return Engine::Time::RealNow() >= earliestEnd; });
    LoadingScreen->SetActive(false);
}

void ItemOverlayDisplay::Update() {
    if (!_initialized || !_isShown) {
        return;
    }
    const bool isCovered = AreItemDetailsShown();
    // Set before the return, so that the button also goes away while the details cover the
    // overlay.
    ItemDisplay->ShowDetailsButtonActive = _currentItem && !isCovered;
    if (isCovered) {
        return;
    }
    if (Engine::Input::ActionUp(Platforms::InputActionIds::UICancel)) {
        Show(false);
        // Going on would let the last line set HighlightedItem again right after Show cleared it.
        return;
    }
    Items->IsSelected = Runtime::CurrentControlScheme != Platforms::EControlScheme::Mouse;
    ShowCard(Group->PreviewedItem());
    HighlightedItem = _currentItem;
}

void ItemOverlayDisplay::ShowCard(std::shared_ptr<Gameplay::PickupItemData> item) {
    // Update calls this each time it gets that far, so an unchanged item must end here, or the
    // card would be set up and the event raised over and over.
    if (item == _currentItem) {
        return;
    }
    _currentItem = std::move(item);
    ItemDisplay->Owner().SetActive(_currentItem != nullptr);
    if (_currentItem) {
        ItemDisplay->Init(_currentItem);
        OnItemClicked.Raise();
    }
}

}  // namespace UI
