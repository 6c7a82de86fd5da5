#include "ui/menus/saves/save_information_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/map/map_data.h"
#include "gameplay/run/game_data.h"
#include "gameplay/values/arithmetic_values.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {

using Utils::LocaHelper;

FIELDS(SaveInformationDisplay) {
    FIELD(DescriptionLabel).Required();
    FIELD(NameLabel).Required();
    FIELD(FighterImage).Required();
}

void SaveInformationDisplay::Init(const Gameplay::GameData& data) const {
    NameLabel->SetText(data.Fighter->Setting->Name.ToString());
    FighterImage->SetSprite(data.Fighter->CurrentSkin->DefaultSprite);

    const std::string level = Utils::ExtensionMethods::ToCompactNumberString(data.DifficultyLevel);
    const std::string kind = data.GameMode == Gameplay::EGameMode::Normal
                                 ? LocaHelper::GetTranslation("MainScene/DebtLevelLabel", {{"Level", level}})
                                 : LocaHelper::GetTranslation("StartScene/CharacterSelectionScreen/DailyChallenge");
    const std::string floor = std::to_string(data.MapData->Floor);
    DescriptionLabel->SetText(LocaHelper::GetTranslation("Game/Map/FloorNumber", {{"Floornumber", floor}}) + "\n" + kind);
}

}  // namespace UI
