/*
 * Lets the player pick a fighter or the daily challenge for a save slot. Init fills the list of
 * tiles; Update then polls its selection and hands it to FollowFighter or FollowDailyChallenge.
 * These redraw the details on a change and, when the start button is clicked, write the choice
 * into Runtime::ActiveSaveSettings. A fighter goes on to the difficulty screen, the daily
 * challenge straight to the main scene. InitFromSaveSlot has to come first, because it creates
 * those settings.
 */
#include "ui/menus/setup/character_selection_screen.h"

#include "engine/assets/fields.h"
#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/fighters/skin_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/start_configuration.h"
#include "gameplay/text/run_texts.h"
#include "gameplay/unlocks/unlock_condition.h"
#include "platforms/audio/audio_system.h"
#include "platforms/audio/sound_effect_setting.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/input/control_scheme.h"
#include "platforms/persistency/floor_records.h"
#include "platforms/persistency/persistent_game_data.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/menus/setup/character_information_panel.h"
#include "ui/menus/setup/daily_challenge_mode.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/setup/fighter_skin_selector.h"
#include "ui/menus/setup/highscore_display.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/dynamic_item_list.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/navigation_layer.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

using Gameplay::FighterSetting;
using Platforms::Runtime;
using Utils::LocaHelper;

// Counts fighters with a completed run, not runs: nine winners leave the challenge locked, the
// tenth opens it.
constexpr int kWinnersForDailyChallenge = 10;
constexpr int kHighDebt = 10;
constexpr int kTopDebt = 20;

Platforms::PersistentGameData& Progress() {
    return Runtime::Progress->ProgressData;
}

/// The highest level at which a daily challenge was won, if one ever was.
std::optional<int> BestDailyWin() {
    std::optional<int> best;
    for (const Platforms::DifficultyLevelHighscore& record : Progress().DailyChallengeHigscores) {
        if (record.IsWon()) {
            // The first win seeds the maximum with its own level. Starting from 0 instead would
            // turn a single win at level -1 into 0.
            best = std::max(best.value_or(record.DifficultyLevel), record.DifficultyLevel);
        }
    }
    return best;
}

}  // namespace

FIELDS(CharacterSelectionScreen) {
    FIELD(StartButton).Required();
    FIELD(DifficultySelectionScreen).Required();
    FIELD(Layer).Required();
    FIELD(CharacterNameLabel).Required();
    FIELD(CharacterLoreLabel).Required();
    FIELD(FighterDisplay).Required();
    FIELD(CharacterInfoPanel).Required();
    FIELD(CharacterSwitchSound);
    FIELD(CharacterList).Required();
    FIELD(UnlockedDisplay).Required();
    FIELD(UnlockLabel).Required();
    FIELD(LockedSprite).Required();
    FIELD(UnlockedSprite).Required();
    FIELD(RunWonSprite).Required();
    FIELD(DebtLevel10Sprite).Required();
    FIELD(DebtLevel20Sprite).Required();
    FIELD(DailyChallengeSprite).Required();
    FIELD(DailyChallengeSpriteCompleted).Required();
    FIELD(NormalMaterial);
    FIELD(LockedMaterial);
}

void CharacterSelectionScreen::InitFromSaveSlot(int slot) {
    // Created before the screen is shown, since the start handlers write into these settings
    // without a null check.
    Runtime::ActiveSaveSettings = std::make_shared<Platforms::SaveSettings>(Platforms::SaveSettings{.SaveSlot = slot});
    Show(true);
}

void CharacterSelectionScreen::Init() {
    std::vector<const FighterSetting*> fighters = Runtime::Configuration->Fighters;
    for (const FighterSetting* fighter : fighters) {
        // Runs before the hidden fighters are dropped, so the at() lookups also find a hidden
        // fighter that the daily challenge may use. try_emplace leaves a skin chosen earlier in
        // place when Init runs again.
        _temporarySkinCache.try_emplace(fighter, Progress().GetDefaultSkin(fighter));
    }
    // A hidden fighter appears in the list only once it is unlocked.
    std::erase_if(fighters,
                  [](const FighterSetting* fighter) { return fighter->IsHiddenCharacter && fighter->IsLocked(); });
    // Has to be known before DailyChallengeTile is called below, which picks the locked look by
    // it.
    _dailyChallengeUnlocked =
        std::ranges::count_if(Progress().FloorRecords, &Platforms::FighterHighScoreData::HasCompletedARun) >=
        kWinnersForDailyChallenge;

    CharacterList->Init(fighters, [this](const FighterSetting* fighter) { return FighterTile(fighter); });
    // Added as a blank challenge; UpdateDailyChallange fills in this same object when the tile is
    // selected.
    CharacterList->AddItem(std::make_shared<DailyChallengeMode>(), DailyChallengeTile());
    // Null when the daily challenge tile is selected. The next Update then notices the challenge
    // as new, because _selectedDailyChallenge is cleared as well.
    _selectedFighter = CharacterList->GetSelectedItem<const FighterSetting*>().value_or(nullptr);
    _selectedDailyChallenge = nullptr;
    UpdateSelectedFighter(true);
    StartButton->Interactable = true;
}

void CharacterSelectionScreen::BackButtonClicked() {
    Show(false);
    Runtime::ActiveSaveSettings = nullptr;
}

void CharacterSelectionScreen::OnLayerSelected() {
    CharacterList->Select();
}

// Redraws without the switch sound, as the selection itself has not changed.
void CharacterSelectionScreen::RefreshWithSelectedFighter() {
    UpdateSelectedFighter(false);
}

// A player who has not completed any run starts at level 0 without being asked. Returns true when
// the scene load was requested, so a caller must not open the difficulty screen as well.
bool CharacterSelectionScreen::TrySkipDifficultySelection() {
    if (Progress().HasCompletedARun()) {
        return false;
    }
    Runtime::ActiveSaveSettings->DifficultyLevel = 0;
    Engine::Scenes::Load("MainScene");
    return true;
}

// The information panel asks this too, so its tabs and popup action rest while the skin popup or
// the difficulty screen is open.
bool CharacterSelectionScreen::HasFocus() const {
    return NavigationLayer::CurrentLayer == Layer && !FighterDisplay->SkinSelectionPopup->IsShown() &&
           !DifficultySelectionScreen->IsShown();
}

void CharacterSelectionScreen::OnEnable() {
    FighterDisplay->OnSkinChanged.Subscribe(this, &CharacterSelectionScreen::KeepChosenSkin);
}

void CharacterSelectionScreen::OnDisable() {
    FighterDisplay->OnSkinChanged.Unsubscribe(this);
    // A button that is locked when it is shown does not notice that its key is already down.
    StartButton->Interactable = true;
}

void CharacterSelectionScreen::Update() {
    MenuScreen::Update();
    CharacterList->UsePrimaryNavigationInputOnly =
        CharacterInfoPanel->HighscoreDisplay->Scrollbar->IsActiveAndEnabled() && Platforms::UsesGamepad();
    // Stands before the early return, because the sprite has to be hidden precisely while the
    // difficulty screen is up.
    FighterDisplay->ShowSprite(!DifficultySelectionScreen->IsShown() && !CharacterInfoPanel->DeckPopup->IsShown());
    if (DifficultySelectionScreen->IsShown() || !IsShown()) {
        return;
    }
    // Brings the selection back to the list, for instance after the skin popup has closed.
    if (HasFocus() && !CharacterList->IsSelected()) {
        CharacterList->Select();
    }
    // The list holds two kinds of item, and a lookup yields a value only for the kind that is
    // selected, so at most one branch runs.
    if (const std::optional fighter = CharacterList->GetSelectedItem<const FighterSetting*>()) {
        FollowFighter(*fighter);
    } else if (const std::optional challenge = CharacterList->GetSelectedItem<Challenge>()) {
        FollowDailyChallenge(*challenge);
    }
}

TileVisuals CharacterSelectionScreen::FighterTile(const FighterSetting* fighter) const {
    // Taken from the skin cache, so a newly chosen skin shows on the tile at the next redraw.
    const Engine::Sprite* face = _temporarySkinCache.at(fighter)->PerkSprite;
    if (fighter->IsLocked()) {
        return {face, LockedSprite, Engine::kWhite, LockedMaterial};
    }
    const Platforms::FighterHighScoreData records = Progress().GetHighScores(fighter);
    const int level = records.GetHighestCompletedDifficultyLevel();
    const Engine::Sprite* background = RunWonSprite;
    // Without a completed run the level does not count. With one, level 9 keeps RunWonSprite, 10
    // to 19 give DebtLevel10Sprite and 20 upwards DebtLevel20Sprite.
    if (!records.HasCompletedARun()) {
        background = UnlockedSprite;
    } else if (level >= kHighDebt) {
        background = level >= kTopDebt ? DebtLevel20Sprite : DebtLevel10Sprite;
    }
    return {face, background, Engine::kWhite, NormalMaterial};
}

TileVisuals CharacterSelectionScreen::DailyChallengeTile() const {
    const std::optional<int> level = BestDailyWin();
    // Depends on a past win alone, so a locked tile keeps the matching picture too.
    const Engine::Sprite* picture = level ? DailyChallengeSpriteCompleted : DailyChallengeSprite;
    if (!_dailyChallengeUnlocked) {
        return {picture, LockedSprite, Engine::kWhite, LockedMaterial};
    }
    const Engine::Sprite* background = RunWonSprite;
    if (!level) {
        background = UnlockedSprite;
    } else if (*level >= 0) {
        background = *level >= kTopDebt ? DebtLevel20Sprite : DebtLevel10Sprite;
    }
    return {picture, background, Engine::kWhite, NormalMaterial};
}

void CharacterSelectionScreen::FollowFighter(const FighterSetting* fighter) {
    // Forgotten here so that coming back to the daily challenge counts as a change and builds it
    // again.
    _selectedDailyChallenge = nullptr;
    // The second test catches a fighter whose lock changes while it stays selected.
    // UpdateSelectedFighter stores the new lock state, so the redraw happens once and not every
    // frame.
    if (std::exchange(_selectedFighter, fighter) != fighter || fighter->IsLocked() != _isSelectedFighterLocked) {
        UpdateSelectedFighter(true);
    }
    StartButton->Interactable = !fighter->IsLocked();
    if (StartButton->Clicked() && !fighter->IsLocked()) {
        // Level and lucky paws are not set here, unlike in the daily challenge, which brings its
        // own.
        Platforms::SaveSettings& run = *Runtime::ActiveSaveSettings;
        run.Fighter = fighter;
        run.Skin = _temporarySkinCache.at(fighter);
        run.Deck = fighter->StartConfiguration;
        run.Mode = Gameplay::EGameMode::Normal;
        DifficultySelectionScreen->Show(true);
    }
}

void CharacterSelectionScreen::FollowDailyChallenge(const Challenge& challenge) {
    // Cleared so that going back to the same fighter redraws its details.
    _selectedFighter = nullptr;
    if (std::exchange(_selectedDailyChallenge, challenge) != challenge) {
        UpdateDailyChallange();
    }
    StartButton->Interactable = _dailyChallengeUnlocked;
    if (StartButton->Clicked() && _dailyChallengeUnlocked) {
        Platforms::SaveSettings& run = *Runtime::ActiveSaveSettings;
        run.Fighter = challenge->Fighter;
        // Read from the cache and not from the challenge, because KeepChosenSkin updates the cache
        // but not challenge->Skin.
        run.Skin = _temporarySkinCache.at(challenge->Fighter);
        run.Deck = challenge->Deck;
        run.Mode = Gameplay::EGameMode::DailyChallenge;
        run.ExtraPerks = challenge->DailyChallengePerks;
        run.LuckyPaws = challenge->LuckyPaws;
        run.DifficultyLevel = 0;
        // Skips the difficulty screen, since level, perks and paws are all fixed above.
        Engine::Scenes::Load("MainScene");
    }
}

void CharacterSelectionScreen::UpdateSelectedFighter(bool playSound) {
    if (playSound) {
        Platforms::AudioSystem::PlaySoundEffect(CharacterSwitchSound);
    }
    // Null while the daily challenge is selected; a skin change then only plays the sound.
    if (!_selectedFighter) {
        return;
    }
    _isSelectedFighterLocked = _selectedFighter->IsLocked();
    ShowLocked(_isSelectedFighterLocked);
    CharacterNameLabel->Owner().SetActive(!_isSelectedFighterLocked);
    if (_isSelectedFighterLocked) {
        const std::shared_ptr<Gameplay::UnlockCondition>& condition = _selectedFighter->CharacterUnlockCondition;
        // A locked fighter without an unlock condition gets question marks instead of a hint.
        UnlockLabel->SetText(condition ? condition->GetDescription() : "???");
        // ShowLocked has just hidden the fighter display and the information panel, so the
        // selection goes back to the list.
        CharacterList->Select();
    } else {
        FighterDisplay->Init(_selectedFighter, _temporarySkinCache.at(_selectedFighter));
        CharacterInfoPanel->Init(this, _selectedFighter);
        CharacterNameLabel->SetText(_selectedFighter->Name.ToString());
        CharacterLoreLabel->SetText(_selectedFighter->Description.ToString());
    }
    // Redraws the tiles of all listed fighters, which picks up changed skins and locks. The daily
    // challenge is another item type and keeps its tile.
    CharacterList->UpdateButtonVisuals<const FighterSetting*>(
        [this](const FighterSetting* fighter) { return FighterTile(fighter); });
    Runtime::PlatformHandler->OnCharacterSelectionChanged();
}

void CharacterSelectionScreen::UpdateDailyChallange() {
    ShowLocked(!_dailyChallengeUnlocked);
    // The name shows even while the challenge is locked, unlike that of a locked fighter, so it is
    // switched on again here.
    CharacterNameLabel->Owner().SetActive(true);
    CharacterNameLabel->SetText(Gameplay::RunTexts::DailyChallenge());
    if (!_dailyChallengeUnlocked) {
        UnlockLabel->SetText(
            LocaHelper::GetTranslation("StartScene/CharacterSelectionScreen/DailyChallengeUnlockDescription",
                                       {{"Count", std::to_string(kWinnersForDailyChallenge)}}));
        return;
    }
    CharacterLoreLabel->SetText(
        LocaHelper::GetTranslation("StartScene/CharacterSelectionScreen/DailyChallengeDescription"));
    DailyChallengeMode& challenge = *_selectedDailyChallenge;
    // Overwrites the object that the list and _selectedDailyChallenge share. The pointer stays the
    // same, so FollowDailyChallenge does not take it for a new selection, and the start button
    // later reads the filled values.
    challenge = DailyChallengeMode::For(Engine::DateTime::Now());
    // Has to follow the assignment above, which replaces the whole challenge including its skin.
    challenge.Skin = _temporarySkinCache.at(challenge.Fighter);
    FighterDisplay->Init(challenge.Fighter, challenge.Skin);
    CharacterInfoPanel->Init(this, _selectedDailyChallenge);
}

void CharacterSelectionScreen::ShowLocked(bool locked) const {
    FighterDisplay->Owner().SetActive(!locked);
    CharacterInfoPanel->Owner().SetActive(!locked);
    CharacterLoreLabel->Owner().SetActive(!locked);
    // Active while locked, the reverse of the three above: it takes their place.
    UnlockedDisplay->SetActive(locked);
}

void CharacterSelectionScreen::KeepChosenSkin() {
    const FighterSetting* fighter = FighterDisplay->GetSelectedFighter();
    // The cache has to be written before UpdateSelectedFighter, which takes both the tile and the
    // large display from it. The progress gets the skin as well, so that it becomes the fighter's
    // default.
    _temporarySkinCache[fighter] = FighterDisplay->GetSelectedSkin();
    Progress().SetDefaultSkin(fighter, FighterDisplay->GetSelectedSkin());
    UpdateSelectedFighter(true);
}

}  // namespace UI
