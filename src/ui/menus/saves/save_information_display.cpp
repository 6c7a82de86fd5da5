/*
 * Writes the fighter's name, current skin and progress from a saved run into two labels and an
 * image.
 */
#include "ui/menus/saves/save_information_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game_data.h"
#include "gameplay/text/run_texts.h"

namespace UI {

using Gameplay::RunTexts;

FIELDS(SaveInformationDisplay) {
    FIELD(DescriptionLabel).Required();
    FIELD(NameLabel).Required();
    FIELD(FighterImage).Required();
}

// Follows the run's fighter, setting, skin and map without checks, so the caller must pass a fully
// loaded run.
void SaveInformationDisplay::Init(const Gameplay::GameData& data) const {
    NameLabel->SetText(data.Fighter->Setting->Name.ToString());
    FighterImage->SetSprite(data.Fighter->CurrentSkin->DefaultSprite);
    // Two lines, floor above difficulty.
    DescriptionLabel->SetText(RunTexts::Floor(data.MapData->Floor) + "\n" + RunTexts::Difficulty(data));
}

}  // namespace UI
