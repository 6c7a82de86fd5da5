/*
 * Fills the bar from the current run each time it is shown. Show needs an existing Game instance;
 * it activates the object before setting up its parts, and Hide merely deactivates it.
 */
#include "ui/hud/map_ui.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/run/game.h"
#include "ui/hud/combatants/health_bar.h"
#include "ui/hud/currency_list_display.h"

namespace UI {

FIELDS(MapUI) {
    FIELD(FloorLabel).Required();
    FIELD(HealthBar).Required();
    FIELD(CurrencyDisplay).Required();
}

void MapUI::Show() {
    const Gameplay::Game& game = *Gameplay::Game::Instance;
    Owner().SetActive(true);
    FloorLabel->SetText(game.DescribeFloor());
    HealthBar->Init(game.Data->Fighter);
    CurrencyDisplay->Init();
}

}  // namespace UI
