/*
 * Runs the end of a run, from recording it to leaving the screen. The first `Show` starts
 * `Prepare`, which closes the statistics, registers the run, may wait for a video, and only then
 * reveals and fills the content. From there on `Update` handles the tabs and the two ways out.
 * `_show` tells a first call from a repeated one, and `_isRegistered` keeps the run from being
 * entered twice, whichever path gets there first.
 */
#include "ui/menus/game_over_screen.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_data.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/map/map_data.h"
#include "gameplay/map/room_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/text/run_texts.h"
#include "platforms/achievements/achievements_config.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/items/simple_item_list.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/statistic_item_list.h"
#include "ui/view/animated_character.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Gameplay::Game;
using Gameplay::GameData;
using Gameplay::RunTexts;
using Platforms::Runtime;

// The floor must lie beyond the last one: with an end floor of 3, a run on floor 3 is not yet won,
// and one on floor 4 is.
bool IsWon(const GameData& run) {
    return run.MapData->Floor > Runtime::Configuration->EndFloor;
}

Gameplay::EVideoType ChooseLosingVideo() {
    // There may be no current room, in which case the ordinary losing video is chosen.
    const Gameplay::RoomSetting* room = Game::GetCurrentRoom();
    return room && room->IsKeeperFight ? Gameplay::EVideoType::KeeperOutroLose : Gameplay::EVideoType::OutroLose;
}

std::string DescribePlayTime(double seconds) {
    // Fractions of a second are cut off, and hours do not wrap into days: 90061.8 seconds become
    // "25h 1m 1s".
    const std::chrono::hh_mm_ss time(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
    return fmt::format("{}h {}m {}s", time.hours().count(), time.minutes().count(), time.seconds().count());
}

// Perks bring their own count, while items are counted here. The first item of a kind becomes the
// key for all similar ones, so three similar items give one entry with the count 3.
ItemCounts CountBelongings(const GameData& run) {
    ItemCounts counts;
    for (const std::shared_ptr<Gameplay::PickupItemData>& perk : run.Perks) {
        counts[perk] = perk->PerkCount;
    }
    for (const std::shared_ptr<Gameplay::PickupItemData>& item : run.Items) {
        const auto similar =
            std::ranges::find_if(counts, [&item](const auto& entry) { return entry.first->IsSimilarTo(*item, false); });
        ++(similar == counts.end() ? counts[item] : similar->second);
    }
    return counts;
}

}  // namespace

FIELDS(GameOverScreen) {
    FIELD(Content).Required();
    FIELD(ExitToMenuButton).Required();
    FIELD(RestartRunButton).Required();
    FIELD(DebtLevelLabel).Required();
    FIELD(FloorLabel).Required();
    FIELD(TimeLabel).Required();
    FIELD(Title).Required();
    FIELD(InventoryButton).Required();
    FIELD(StatsButton).Required();
    FIELD(HighlightedButtonParent).Required();
    FIELD(HiddenButtonParent).Required();
    FIELD(FighterImage).Required();
    FIELD(StatList).Required();
    FIELD(ItemList).Required();
}

void GameOverScreen::Show() {
    // Set before the object is activated, because `OnCreate` hides a screen that nobody has asked
    // to show.
    const bool isFirst = !std::exchange(_show, true);
    if (isFirst) {
        // Hidden before the owner is activated, so that no unfilled panel appears while `Prepare`
        // is still at work.
        Content->SetActive(false);
    }
    Owner().SetActive(true);
    if (isFirst) {
        StartTask(Prepare());
    }
}

void GameOverScreen::Hide() {
    _show = false;
    Owner().SetActive(false);
}

void GameOverScreen::ExitButtonClicked() {
    // Does nothing if `Prepare` has already recorded the run; it matters to a caller that leaves
    // before that.
    RegisterRun();
    Engine::Scenes::Load("StartScene");
    Game::Instance->IsPaused = false;
}

void GameOverScreen::RestartRunButtonClicked() {
    RegisterRun();
    Engine::Scenes::Load("MainScene");
}

void GameOverScreen::OnCreate() {
    if (!_show) {
        Hide();
    }
}

Engine::Task GameOverScreen::Prepare() {
    // A pointer of its own keeps the run's data alive while the task waits for the video.
    const std::shared_ptr<GameData> run = Game::Instance->Data;
    CurrentDisplay = EGameOverScreenDisplay::Inventory;
    Runtime::Progress->UnlockWhatWasEarned();
    run->Statistics.EndScope(Gameplay::EStatisticScope::Fight);
    run->Statistics.EndScope(Gameplay::EStatisticScope::Floor);
    // The save is gone by now, so a player who quits here would otherwise leave no trace of the run.
    RegisterRun();
    // A won run, or one played with the Keeper, goes straight to the summary. `PlayAndWait` also
    // returns at once when the video is not to be played, so the content appears either way.
    if (!IsWon(*run) && run->Fighter->Setting != Runtime::Configuration->AchievementSetting->Keeper) {
        co_await Game::Instance->VideoPlayer->PlayAndWait(ChooseLosingVideo());
    }
    Content->SetActive(true);
    SumUp(*run);
    ShowCurrentTab();
}

// Once only: after midnight, a second time would enter a daily challenge in the next day's scores.
void GameOverScreen::RegisterRun() {
    if (!_isRegistered) {
        Engine::Log::Guarded([] { Runtime::Progress->ProgressData.RegisterRun(); });
        // Set even when the guarded call has failed, so a failed registration is logged but not
        // tried again.
        _isRegistered = true;
    }
}

void GameOverScreen::SumUp(const GameData& run) const {
    const double floor = run.Statistics.GetStat(Gameplay::EStatisticType::FloorReached, Gameplay::EStatisticScope::Run);
    Title->SetKey(IsWon(run) ? "MainScene/GameOverScreen/TitleWon" : "MainScene/GameOverScreen/Title");
    FloorLabel->SetText(RunTexts::Floor(floor));
    TimeLabel->SetText(DescribePlayTime(run.RunTime()));
    DebtLevelLabel->SetText(RunTexts::Difficulty(run));
    FighterImage->Init(run.Fighter->Setting, run.Fighter->CurrentSkin, run.Fighter->CurrentSkin->IdleAnimation);
    StatList->Init();
    ItemList->Init(CountBelongings(run));
}

void GameOverScreen::Update() {
    using enum EGameOverScreenDisplay;
    // The owner is already active during the video, so without this check the toggle action would
    // switch tabs unseen.
    if (!Content->IsActiveSelf()) {
        return;
    }
    if (Engine::Input::ActionDown(Platforms::InputActionIds::ToggleCompendiumCategories)) {
        CurrentDisplay = CurrentDisplay == Stats ? Inventory : Stats;
    }
    // The clicks come after the toggle action and override it in the same frame; if both tabs are
    // clicked, the inventory wins.
    if (StatsButton->Clicked()) {
        CurrentDisplay = Stats;
    }
    if (InventoryButton->Clicked()) {
        CurrentDisplay = Inventory;
    }
    ShowCurrentTab();
    // At most one scene is loaded per frame, and leaving takes precedence over restarting.
    if (ExitToMenuButton->Clicked()) {
        ExitButtonClicked();
    } else if (RestartRunButton->Clicked()) {
        RestartRunButtonClicked();
    }
}

void GameOverScreen::ShowCurrentTab() const {
    const bool showsStats = CurrentDisplay == EGameOverScreenDisplay::Stats;
    for (const auto& [tab, isCurrent] : {std::pair{StatsButton, showsStats}, std::pair{InventoryButton, !showsStats}}) {
        Engine::SceneObject* parent = isCurrent ? HighlightedButtonParent : HiddenButtonParent;
        // This runs every frame, so a tab is moved only when its parent really changes.
        if (tab->Owner().Parent() != parent) {
            tab->Owner().SetParent(parent);
        }
        tab->Toggle(isCurrent, false);
    }
    StatList->Show(showsStats);
    ItemList->Owner().SetActive(!showsStats);
}

}  // namespace UI
