/*
 * Adjusts the two overviews that the game holds, one for the claw machine and one for the dungeon.
 * The first is changed in place, in its grid, sizes and positions; the second can be exchanged for
 * a copy of a template before its row templates are set. Without a game neither does anything.
 */
#include "mobile/overwriters/overview_overwriters.h"

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/run/game.h"
#include "mobile/overwriters/service_overwriters.h"
#include "ui/hud/overviews/combat_overview_display.h"
#include "ui/hud/overviews/item_overlay_display.h"
#include "ui/hud/overviews/overview_rows.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"

namespace Mobile {

using Gameplay::Game;

FIELDS(ClawMachineOverviewUiOverwriter) {
    FIELD(_setting);
    FIELD(_newHeight);
    FIELD(_newLocalPosition);
    FIELD(_bigItemDisplayLocalPosition);
    FIELD(_bigItemDisplayScale);
    FIELD(_mobileItemDisplayTemplate);
}

void ClawMachineOverviewUiOverwriter::OverwriteUi() const {
    if (!Game::Instance) {
        return;
    }
    const UI::ItemOverlayDisplay& overview = *Game::Instance->ClawMachineOverview;
    UI::ItemDeckDisplay& items = *overview.Items;
    // With no setting configured the grid keeps its cells and paging, but the height and position
    // below are still applied.
    ItemDeckUiOverwriter::OverwriteItemDeck(&items, _setting);
    if (auto* rect = items.Owner().Get<Engine::RectTransform>()) {
        rect->SetHeight(_newHeight);
        MoveLocally(items.Owner(), _newLocalPosition);
    }
    if (overview.ItemDisplay) {
        MoveLocally(overview.ItemDisplay->Owner(), _bigItemDisplayLocalPosition);
        overview.ItemDisplay->Owner().SetLocalScale(Engine::Vec2(_bigItemDisplayScale));
    }
    if (_mobileItemDisplayTemplate) {
        // Changes what later cells are made from; cells that already exist are not touched here.
        items.ItemTemplate = _mobileItemDisplayTemplate;
    }
}

FIELDS(DungeonOverviewUiOverwriter) {
    FIELD(_effectListItemTemplate);
    FIELD(_intentListItemTemplate);
    FIELD(_replaceOverview);
    FIELD(_overviewDisplayTemplate);
}

void DungeonOverviewUiOverwriter::OverwriteUi() const {
    if (!Game::Instance) {
        return;
    }
    // A reference to the game's own field, so the assignment below gives the whole game the new
    // overview.
    Engine::Ref<UI::CombatOverviewDisplay>& overview = Game::Instance->DungeonOverview;
    if (_replaceOverview && _overviewDisplayTemplate) {
        // Binds to the object itself, which stays reachable after `overview` has been pointed at
        // the copy.
        const UI::CombatOverviewDisplay& old = *overview;
        overview = CopyBeside(old, _overviewDisplayTemplate);
        overview->SelectionSprite = old.SelectionSprite;
        overview->Owner().SetPosition(old.Owner().Position());
        overview->Owner().SetActive(old.Owner().IsActiveSelf());
        // Comes last, since the sprite, position and active state are all read from the old
        // overview.
        Engine::Destroy(old.Owner());
    }
    // Follows the replacement, so that the row templates land on the overview that remains in use.
    if (_effectListItemTemplate) {
        overview->EffectItemTemplate = _effectListItemTemplate;
    }
    if (_intentListItemTemplate) {
        overview->IntentItemTemplate = _intentListItemTemplate;
    }
}

}  // namespace Mobile
