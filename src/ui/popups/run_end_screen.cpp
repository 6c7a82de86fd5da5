/*
 * Runs the end of a won run as one task that its caller awaits: the outro video, then the rewards,
 * then a wait for one of two buttons. Meanwhile Update polls the buttons, writes the choice into
 * the map or the game, and sets _continue, which lets the task finish. The screen is already
 * active during the video, so it is the hidden Content that keeps Update from taking clicks too
 * early.
 */
#include "ui/popups/run_end_screen.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/map/map.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/map_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "ui/items/big_item_display.h"
#include "ui/menus/intro_video_player.h"
#include "ui/widgets/exposed_button.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

using Gameplay::Game;
using Platforms::Runtime;

// A null reward hides the card and its badge together, and the card is then left without new data.
void ShowReward(BigItemDisplay& card, Engine::SceneObject& badge, const Gameplay::PickupItemSetting* reward) {
    card.Owner().SetActive(reward != nullptr);
    badge.SetActive(reward && Game::Instance->Data->IsFirstRunWithThisCharacter);
    if (reward) {
        card.Init(reward->GenerateData());
    }
}

// Endless play goes on one floor up: from floor 12, both the choice of the map and its data are
// made for floor 13. The current map keeps its own floor number; the change is only handed over
// through FloorChange and NextMap.
void PrepareEndlessFloor(const Game& game) {
    const Gameplay::MapData& current = *game.Data->MapData;
    Engine::Random random = Engine::Random::Unseeded();
    const Gameplay::MapSetting* next = Gameplay::MapData::GetNextMap(current.Setting, {}, current.Floor + 1, random);
    game.Map->FloorChange = true;
    game.Map->NextMap = next->GenerateData(random, current.Floor + 1);
}

void EndRun(Game& game) {
    game.IsGameOver = true;
    game.Data->HasExitedRun = true;
    // A floor beyond the last is what marks a run as won.
    ++game.Data->MapData->Floor;
}

}  // namespace

FIELDS(RunEndScreen) {
    FIELD(Content).Required();
    FIELD(StartButton).Required();
    FIELD(ExitButton).Required();
    FIELD(PawItemDisplay).Required();
    FIELD(RewardItemDisplay).Required();
    FIELD(PawItemNewDisplay).Required();
    FIELD(RewardItemNewDisplay).Required();
    FIELD(DebtLevelIcon).Required();
    FIELD(DebtLevelLabel).Required();
}

Engine::Task RunEndScreen::ShowAndWait(std::shared_ptr<Gameplay::FighterData> fighter) {
    Content->SetActive(false);
    Owner().SetActive(true);
    if (fighter->Setting != Runtime::Configuration->AchievementSetting->Keeper) {
        co_await Game::Instance->VideoPlayer->PlayAndWait(Gameplay::EVideoType::OutroWin);
    }
    Content->SetActive(true);
    ShowRewards(*fighter->Setting);
    AnnounceDebtLevel();
    // Cleared for each showing, or the choice made in an earlier one would end the wait at once.
    _continue = false;
    co_await Engine::Until([this] { return _continue; });
    // By now Update has written the choice, so listeners can read it, and the screen is still
    // active.
    OnRunEndButtonClicked.Raise();
    Owner().SetActive(false);
}

void RunEndScreen::Update() {
    // Once a choice is made, further clicks are ignored until the task wakes; a second EndRun
    // would raise the floor again.
    if (_continue || !Content->IsActiveSelf()) {
        return;
    }
    if (StartButton->Clicked()) {
        PrepareEndlessFloor(*Game::Instance);
        _continue = true;
    } else if (ExitButton->Clicked()) {
        EndRun(*Game::Instance);
        _continue = true;
    }
}

void RunEndScreen::ShowRewards(const Gameplay::FighterSetting& fighter) const {
    // In other modes both cards get a null reward and so stay hidden.
    const bool earnsRewards = Runtime::ActiveSaveSettings->Mode == Gameplay::EGameMode::Normal;
    ShowReward(*PawItemDisplay, *PawItemNewDisplay, earnsRewards ? fighter.RewardPaw : nullptr);
    // Only the first of the reward items has a card, however many there are.
    ShowReward(*RewardItemDisplay, *RewardItemNewDisplay,
               earnsRewards && !fighter.RewardItems.empty() ? fighter.RewardItems.front() : nullptr);
}

void RunEndScreen::AnnounceDebtLevel() const {
    const Gameplay::GameData& run = *Game::Instance->Data;
    const int level = run.DifficultyLevel + 1;
    // The level after the one played is news only if the run got to EndFloor, the level is not
    // open yet, and it exists. After a run at level 3 with 3 unlocked, level is 4 and 3 < 4 holds;
    // with 4 unlocked already, 4 < 4 fails and nothing is announced.
    const bool opensLevel = run.MapData->Floor >= Runtime::Configuration->EndFloor &&
                            Runtime::Progress->ProgressData.UnlockedDifficultyLevel < level &&
                            level <= Runtime::Configuration->MaxDifficultyLevel();
    DebtLevelIcon->SetActive(opensLevel);
    DebtLevelLabel->Owner().SetActive(opensLevel);
    // Emptied first, so that a hidden label does not keep the text of an earlier run.
    DebtLevelLabel->SetText({});
    if (opensLevel) {
        DebtLevelLabel->SetText(
            Utils::LocaHelper::GetTranslation("MainScene/Endscreen/DebtLevelUnlocked",
                                              {{"Level", Utils::ExtensionMethods::ToCompactNumberString(level)}}));
    }
}

}  // namespace UI
