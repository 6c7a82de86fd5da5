/*
 * Builds the translated labels for a run's floor and difficulty, with numbers put into compact
 * form before they fill the translation's parameters.
 */
#include "gameplay/text/run_texts.h"

#include "gameplay/run/game_data.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace Gameplay {

using Utils::ExtensionMethods;
using Utils::LocaHelper;

std::string RunTexts::Floor(double floor) {
    return LocaHelper::GetTranslation("Game/Map/FloorNumber",
                                      {{"Floornumber", ExtensionMethods::ToCompactNumberString(floor)}});
}

std::string RunTexts::DebtLevel(int level) {
    return LocaHelper::GetTranslation("MainScene/DebtLevelLabel",
                                      {{"Level", ExtensionMethods::ToCompactNumberString(level)}});
}

std::string RunTexts::DailyChallenge() {
    return LocaHelper::GetTranslation("StartScene/CharacterSelectionScreen/DailyChallenge");
}

// The debt level is shown only in the normal mode; every other mode gets the daily challenge
// label, so a new mode would need its own case here.
std::string RunTexts::Difficulty(const GameData& run) {
    return run.GameMode == EGameMode::Normal ? DebtLevel(run.DifficultyLevel) : DailyChallenge();
}

}  // namespace Gameplay
