/*
 * Moves items between two lists, the deck and a pile to be shredded, and shreds the pile once it
 * is paid for. Init fills the deck list from the run, clicks carry items across, and the price is
 * worked out anew every frame. Only a successful purchase writes the deck list back to the run, so
 * items that merely lie in the pile are not lost on leaving.
 */
#include "ui/services/recycle_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "gameplay/npcs/npc.h"
#include "gameplay/rooms/dungeon.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/widgets/buy_button.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/input_prompts.h"

namespace UI {
namespace {

using Gameplay::Game;
using Platforms::Runtime;

// Hands the keys or gamepad to one list. The hover of the other is cleared too, or both lists
// would seem to have a current item.
void Focus(ItemDeckDisplay& side, ItemDeckDisplay& other) {
    side.IsSelected = true;
    other.IsSelected = false;
    other.SelectionGroup->SetHoveredItem(nullptr);
}

}  // namespace

FIELDS(RecycleUI) {
    FIELD(Inventory).Required();
    FIELD(Recycler).Required();
    FIELD(RecycleButton).Required();
    FIELD(ItemDisplay).Required();
    FIELD(SelectInventoryAction);
    FIELD(SelectInventoryImage).Required();
    FIELD(SelectRecyclerAction);
    FIELD(SelectRecyclerImage).Required();
    FIELD(FinishButton).Required();
}

void RecycleUI::Init() {
    Open();
    // Counted once per visit; from here on RecycleButtonClicked keeps the number up to date.
    _shredderCoupons = CountCoupons(Gameplay::ESpecialPerkEffect::ShredderCoupon);
    Inventory->Init(Game::Instance->Data->Items);
    Recycler->Init({});
    Recycler->IsSelected = false;
    RecycleButton->Init(Runtime::Configuration->MainCurrency, 0.0);
    ItemDisplay->Show(false);
}

int RecycleUI::GetRecycleItemCount() const {
    return static_cast<int>(Recycler->GetAllItems().size());
}

void RecycleUI::OnEnable() {
    Inventory->SelectionGroup->ItemClicked.Subscribe(this, &RecycleUI::DeckItemClicked);
    Recycler->SelectionGroup->ItemClicked.Subscribe(this, &RecycleUI::RecyclerItemClicked);
    RecycleButton->OnBuySuccessful.Subscribe(this, &RecycleUI::RecycleButtonClicked);
}

void RecycleUI::OnDisable() {
    Inventory->SelectionGroup->ItemClicked.Unsubscribe(this);
    Recycler->SelectionGroup->ItemClicked.Unsubscribe(this);
    RecycleButton->OnBuySuccessful.Unsubscribe(this);
}

void RecycleUI::Update() {
    UpdatePrice();
    // With the mouse, the selection flags of both lists are left as they are.
    if (Runtime::CurrentControlScheme != Platforms::EControlScheme::Mouse) {
        UpdateFocus();
    }
    ShowGlyph(*SelectInventoryImage, SelectInventoryAction);
    ShowGlyph(*SelectRecyclerImage, SelectRecyclerAction);
    if (FinishButton->Clicked()) {
        FinishButtonClicked();
    }
}

void RecycleUI::UpdatePrice() const {
    // Each coupon pays for one item: with 2 coupons and 5 items, 3 are charged. With 2 coupons and
    // 1 item the difference is -1, which is raised to 0 so that the price cannot turn negative.
    const int paidItems = std::max(0, GetRecycleItemCount() - _shredderCoupons);
    // The price of one item is rounded down before it is multiplied: at 12.7 each, 3 items cost 36
    // and not 38.
    RecycleButton->UpdateCost(std::floor(Game::Instance->CalculateRecycleCost()) * paidItems);
}

void RecycleUI::UpdateFocus() {
    if (Engine::Input::ActionUp(SelectInventoryAction)) {
        Focus(*Inventory, *Recycler);
    }
    // Tested second, so the recycler wins if both actions end in the same frame.
    if (Engine::Input::ActionUp(SelectRecyclerAction)) {
        Focus(*Recycler, *Inventory);
    }
    const bool hasFocus = TrackFocus();
    // Losing the focus clears both flags. When it comes back, the recycler's flag is still false,
    // so the deck is the list that gets selected.
    Recycler->IsSelected &= hasFocus;
    Inventory->IsSelected = hasFocus && !Recycler->IsSelected;
}

void RecycleUI::DeckItemClicked(const UI::ItemDisplay* display) {
    MoveItem(display, *Inventory, *Recycler);
    OnItemMovedToRecycler.Raise();
}

void RecycleUI::RecyclerItemClicked(const UI::ItemDisplay* display) {
    MoveItem(display, *Recycler, *Inventory);
    OnItemMovedToInventory.Raise();
}

void RecycleUI::MoveItem(const UI::ItemDisplay* display, ItemDeckDisplay& from, ItemDeckDisplay& to) const {
    // Looked up before anything moves, since the display belongs to the list that the item is
    // about to leave. If it has no item, the big display is hidden and both lists stay as they
    // are.
    const std::shared_ptr<Gameplay::PickupItemData> item = from.GetFirstItem(display);
    ItemDisplay->Show(item != nullptr);
    if (item) {
        ItemDisplay->Init(item);
        to.AddItem(item);
        from.RemoveItem(item);
        // At once, or a purchase in this very frame would pay for one item too few.
        UpdatePrice();
    }
}

void RecycleUI::RecycleButtonClicked() {
    const Game& game = *Game::Instance;
    // Has to come before the pile is emptied, because it reads its size: 5 coupons and 2 items
    // leave 3 coupons, 1 coupon and 4 items leave 0.
    _shredderCoupons = std::max(0, _shredderCoupons - GetRecycleItemCount());
    // Raised while the pile is still full, as the listeners are handed its items.
    OnItemsRemoved.Raise(Recycler->GetAllItems());
    Recycler->RemoveAllItems();
    game.Data->Items = Inventory->GetAllItems();
    // A room without a host skips the animation; the shredding itself goes on.
    if (Gameplay::NPC* host = game.Dungeon->NPC) {
        StartTask(host->PlayAnimation(host->Data.Setting->PerformAbilityAnimation));
    }
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->ShredderSound);
    // The unlock checks read the run's deck, so they must follow its replacement above. Shredding
    // the last item that was not upgraded can be what fulfils the first of them.
    CheckTinkerUnlock();
    CheckTransmuterUnlock();
}

}  // namespace UI
