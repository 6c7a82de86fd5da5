/*
 * Refits the screens of the services with configured sizes and positions: item grids for upgrade,
 * alchemist and recycler, the fortune teller's card and background, and the recycler's card and
 * selection images. The `OverwriteUi` methods write the configured values into the scene, while
 * the `Get` and `Save` methods read the scene's present positions back into the fields. Each pair
 * uses the same coordinates, so a value that was read can be written again unchanged. Without a
 * game these methods do nothing.
 */
#include "mobile/overwriters/service_overwriters.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "gameplay/run/game.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/services/alchemist_ui.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/services/fortune_teller_ui.h"
#include "ui/services/recycle_ui.h"
#include "ui/services/upgrade_ui.h"

namespace Mobile {
namespace {

using Engine::RectOf;
using Engine::Vec2;
using Gameplay::Game;

constexpr float kChoiceBackgroundScale = 2.0f;

// Dereferences the game without a check, so callers test `Game::Instance` first; the same goes for
// the recycler's holder.
Engine::SceneObject& FortuneCardHolder() {
    return *Game::Instance->FortuneTellerUI->ItemDisplay->Owner().Parent();
}

Engine::SceneObject& RecyclerCardHolder() {
    return *Game::Instance->RecycleUI->ItemDisplay->Owner().Parent();
}

}  // namespace

FIELDS(ItemDeckUiOverwriter) {
    FIELD(_overwriteHeight);
    FIELD(_inventoryHeight);
    FIELD(_sizeSettings);
    FIELD(_applyToUpgrade);
    FIELD(_applyToAlchemist);
    FIELD(_applyToRecycle);
    FIELD(_recyclerSizeSettings);
}

void ItemDeckUiOverwriter::OverwriteUi() const {
    const Game* game = Game::Instance;
    if (!game) {
        return;
    }
    if (_applyToUpgrade) {
        OverwriteInventory(*game->UpgradeUI->Inventory);
    }
    if (_applyToAlchemist) {
        OverwriteInventory(*game->AlchemistUI->Inventory);
    }
    if (_applyToRecycle) {
        OverwriteInventory(*game->RecycleUI->Inventory);
        // The recycler's own deck has separate size settings, and its height is left alone.
        OverwriteItemDeck(game->RecycleUI->Recycler, _recyclerSizeSettings);
    }
}

void ItemDeckUiOverwriter::OverwriteInventory(UI::ItemDeckDisplay& inventory) const {
    OverwriteItemDeck(&inventory, _sizeSettings);
    auto* rect = inventory.Owner().Get<Engine::RectTransform>();
    // The height does not depend on the size settings: it can change while the grid stays as it
    // was, and the other way round.
    if (_overwriteHeight && rect) {
        rect->SetHeight(_inventoryHeight);
    }
}

void ItemDeckUiOverwriter::OverwriteItemDeck(UI::ItemDeckDisplay* deck,
                                             const std::optional<SizeSettings>& sizeSettings) {
    // Null when the deck, its list parent or the grid is missing; the deck then keeps its paging
    // too, so that cells and page size change together or not at all.
    auto* grid = deck && deck->ItemListParent ? deck->ItemListParent->Get<Engine::GridLayout>() : nullptr;
    if (!grid || !sizeSettings) {
        return;
    }
    // One number serves both axes: a cell size of 120 gives cells of 120 by 120.
    grid->SetCellSize(Vec2(sizeSettings->CellSize));
    grid->SetSpacing(Vec2(sizeSettings->CellSpacing));
    deck->ItemsPerPage = sizeSettings->ItemsPerPage;
    deck->ItemsPerRow = sizeSettings->ItemsPerRow;
}

FIELDS(FortuneUiOverwriter) {
    FIELD(ItemPreviewLocalPosition);
}

void FortuneUiOverwriter::OverwriteUi() const {
    if (!Game::Instance) {
        return;
    }
    // Looked up by name; if no descendant is called that, the scaling is skipped and the card is
    // still moved.
    if (auto* background = Game::Instance->FortuneTellerUI->ChoiceUI->Owner().FindDescendant("Background")) {
        background->SetLocalScale(Vec2(kChoiceBackgroundScale));
    }
    ApplyLocalPosition();
}

// The reverse of `ApplyLocalPosition`: stores where the card's holder stands now, relative to its
// parent, and replaces the configured value.
void FortuneUiOverwriter::GetLocalPosition() {
    if (Game::Instance) {
        ItemPreviewLocalPosition = FortuneCardHolder().LocalPosition();
    }
}

void FortuneUiOverwriter::ApplyLocalPosition() const {
    if (Game::Instance) {
        MoveLocally(FortuneCardHolder(), ItemPreviewLocalPosition);
    }
}

FIELDS(RecyclerUiOverwriter) {
    FIELD(_itemDisplayTemplate);
    FIELD(_displayPosition);
    FIELD(_selectInventoryPosition);
    FIELD(_selectRecyclerPosition);
}

void RecyclerUiOverwriter::OverwriteUi() const {
    if (!Game::Instance) {
        return;
    }
    if (_itemDisplayTemplate) {
        MoveInWorld(RecyclerCardHolder(), _displayPosition);
    }
    const UI::RecycleUI& recycler = *Game::Instance->RecycleUI;
    // Anchored positions, relative to each image's anchors, unlike the card's position, which is
    // in the world.
    RectOf(*recycler.SelectInventoryImage).SetAnchoredPosition(_selectInventoryPosition);
    RectOf(*recycler.SelectRecyclerImage).SetAnchoredPosition(_selectRecyclerPosition);
}

void RecyclerUiOverwriter::SaveDisplayPosition() {
    if (Game::Instance) {
        // Read in world coordinates, because `OverwriteUi` puts it back with `MoveInWorld`.
        _displayPosition = RecyclerCardHolder().Position();
    }
}

void RecyclerUiOverwriter::SaveSelectInventoryPosition() {
    if (Game::Instance) {
        // Stored as an anchored position, the form in which `OverwriteUi` writes it.
        _selectInventoryPosition = RectOf(*Game::Instance->RecycleUI->SelectInventoryImage).AnchoredPosition();
    }
}

void RecyclerUiOverwriter::SaveSelectRecyclerPosition() {
    if (Game::Instance) {
        _selectRecyclerPosition = RectOf(*Game::Instance->RecycleUI->SelectRecyclerImage).AnchoredPosition();
    }
}

}  // namespace Mobile
