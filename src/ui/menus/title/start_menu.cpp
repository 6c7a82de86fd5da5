/*
 * Runs the title screen: it prepares the menu when enabled, plays the intro video if it is due,
 * and then polls the buttons. `_introPlaying` holds the buttons back while a video runs. The video
 * player's `OnFinished` event serves two paths, ending in `IntroFinished` at start-up and in
 * `EnterFirstGame` for a player's first run, and each of these handlers unsubscribes itself. News
 * and promotions reach their panels through `Init`, both after the intro and whenever `NewsSystem`
 * reports a change.
 */
#include "ui/menus/title/start_menu.h"

#include "engine/app/application.h"
#include "engine/app/preferences.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/settings/start_configuration.h"
#include "platforms/audio/music_player.h"
#include "platforms/handlers/platform_handler.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/platform.h"
#include "platforms/runtime.h"
#include "platforms/save_settings.h"
#include "platforms/settings/platform_settings.h"
#include "platforms/settings/service_settings.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/title/credits_screen.h"
#include "ui/menus/title/news_panels.h"
#include "ui/menus/title/welcome_popup.h"
#include "ui/popups/notification_screen.h"
#include "ui/widgets/exposed_button.h"

namespace UI {

using Platforms::NewsSystem;
using Platforms::Runtime;

FIELDS(StartMenu) {
    FIELD(IntroVideoPlayer).Required();
    FIELD(StartGameButton).Required();
    FIELD(OptionsButton).Required();
    FIELD(ExitButton).Required();
    FIELD(DiscordButton).Required();
    FIELD(MobileButton).Required();
    FIELD(CreditsButton).Required();
    FIELD(CompendiumButton).Required();
    FIELD(OptionsMenu).Required();
    FIELD(SaveSlotScreen).Required();
    FIELD(CharacterSelectionScreen).Required();
    FIELD(CreditsScreen).Required();
    FIELD(CompendiumScreen).Required();
    FIELD(WelcomePopup);
    FIELD(VersionNumberLabel).Required();
    FIELD(NewsPanel).Required();
    FIELD(PromoPanel).Required();
}

void StartMenu::OnEnable() {
    // Resets the time scale, so that one set before the menu opened does not carry over.
    Engine::Time::SetScale(1.0f);
    Runtime::Progress->SaveProgress();
    HideScreens();
    NewsSystem::OnActiveNewsItemChanged.Subscribe(this, &StartMenu::HandleActiveNewsItemChanged);
    NewsSystem::OnActivePromoItemChanged.Subscribe(this, &StartMenu::HandleActivePromoItemChanged);
    VersionNumberLabel->SetText("v" + Engine::Application::Version());
    DiscordButton->Owner().SetActive(!Runtime::Instance->Services->ChatAddress.empty());
    MobileButton->Owner().SetActive(!Runtime::Instance->Services->PhoneVersionAddress.empty());
    Runtime::Instance->NotificationScreen->Clear();
    StartIntroIfDue();
}

void StartMenu::OnDisable() {
    NewsSystem::OnActiveNewsItemChanged.Unsubscribe(this);
    NewsSystem::OnActivePromoItemChanged.Unsubscribe(this);
    if (IntroVideoPlayer) {
        // Drops whichever of the two finish handlers is still waiting if the menu is disabled in
        // the middle of a video.
        IntroVideoPlayer->OnFinished.Unsubscribe(this);
    }
}

void StartMenu::Update() {
    // `EnterFirstGame` clears the flag without hiding the video object, so the second test keeps
    // the buttons off for as long as that object is active.
    if (!_introPlaying && !IntroVideoPlayer->Owner().IsActiveSelf()) {
        RepairSelection();
        PollButtons();
    }
}

void StartMenu::HideScreens() const {
    OptionsMenu->Show(false);
    SaveSlotScreen->Show(false);
    CharacterSelectionScreen->Show(false);
    CreditsScreen->Show(false);
    CompendiumScreen->Show(false);
}

void StartMenu::StartIntroIfDue() {
    _hasPlayedIntro = Engine::Preferences::GetInt(HAS_PLAYED_INTO_PREF) == 1;
    IntroVideoPlayer->Owner().SetActive(false);
    // On a phone, after an earlier showing or with the skip setting on, no video runs.
    // `IntroFinished` is still called, because it also starts the music, fills the panels and
    // checks the unlocks.
    if (Platforms::EPlatformExtensions::IsPhone(Runtime::CurrentPlatform) || _hasPlayedIntro ||
        Runtime::Settings->ActiveSettings.SkipIntroVideo == Platforms::OnOff::On) {
        IntroFinished();
        return;
    }
    PlayIntro(&StartMenu::IntroFinished);
    // The mark is saved when playback starts, not when it ends, so quitting halfway through still
    // counts as having played the intro.
    Engine::Preferences::SetInt(HAS_PLAYED_INTO_PREF, 1);
    Engine::Preferences::Save();
}

void StartMenu::PlayIntro(void (StartMenu::*onFinished)()) {
    // The handler is subscribed before playback starts, so it is in place whenever the event
    // fires.
    IntroVideoPlayer->OnFinished.Subscribe(this, onFinished);
    IntroVideoPlayer->Owner().SetActive(true);
    IntroVideoPlayer->PlayVideo(Gameplay::EVideoType::Intro);
    _introPlaying = true;
}

void StartMenu::IntroFinished() {
    // A skipped intro gets here without a subscription, so unsubscribing has to tolerate that.
    IntroVideoPlayer->OnFinished.Unsubscribe(this);
    IntroVideoPlayer->Owner().SetActive(false);
    _introPlaying = false;
    UI::IntroVideoPlayer::PlayMainTheme();
    // Items that became active before `OnEnable` subscribed raise no event here, so the current
    // ones are read directly.
    NewsPanel->Init(NewsSystem::ActiveNewsItem);
    PromoPanel->Init(NewsSystem::ActivePromoItem);
    StartTask(Runtime::Progress->CheckUnlocksOnStart());
}

void StartMenu::RepairSelection() const {
    const auto hidesTheFocus = [](const MessagePanel* panel) {
        return panel && !panel->Owner().IsActiveSelf() && panel->HasSelection();
    };
    // A panel that has been hidden can still hold the selection, which would leave the focus on
    // something invisible. The start button takes it over.
    if (hidesTheFocus(NewsPanel) || hidesTheFocus(PromoPanel)) {
        StartGameButton->Select();
    }
}

void StartMenu::PollButtons() {
    // The second call runs only after a click and may itself start the first game. It then returns
    // true, and the slot screen stays closed.
    if (StartGameButton->Clicked() && !OnFirstStartButtonPress()) {
        SaveSlotScreen->Show(true);
    }
    if (CompendiumButton->Clicked()) {
        CompendiumScreen->Show(true);
    }
    if (CreditsButton->Clicked()) {
        CreditsScreen->Show(true);
    }
    if (OptionsButton->Clicked()) {
        OptionsMenu->Show(true);
    }
    if (ExitButton->Clicked()) {
        // Progress is saved first, since nothing after `Quit` can be relied on to run.
        Runtime::Progress->SaveProgress();
        Engine::Application::Quit();
    }
    if (DiscordButton->Clicked()) {
        Engine::Application::OpenUrl(Runtime::Instance->Services->ChatAddress);
    }
    if (MobileButton->Clicked()) {
        Engine::Application::OpenUrl(Runtime::Instance->Services->PhoneVersionAddress);
    }
}

bool StartMenu::OnFirstStartButtonPress() {
    // Either a floor record or a save in slot 1 marks a returning player. With no records but a
    // save in slot 1, for example, this returns false and the slot screen opens.
    if (!Runtime::Progress->ProgressData.FloorRecords.empty() || Runtime::PlatformHandler->HasSave(1)) {
        return false;
    }
    _loadSceneAsync = Engine::Scenes::Load("MainScene");
    // The scene loads behind the video but may not take over until `EnterFirstGame` allows it.
    _loadSceneAsync->AllowActivation = false;
    Runtime::Instance->MusicPlayer->StopCurrentMusic();
    PlayIntro(&StartMenu::EnterFirstGame);
    return true;
}

void StartMenu::EnterFirstGame() {
    IntroVideoPlayer->OnFinished.Unsubscribe(this);
    _loadSceneAsync->AllowActivation = true;
    const Gameplay::FighterSetting* fighter = Runtime::Configuration->FirstPlaythroughFighter;
    // Slot 1 is the one that `OnFirstStartButtonPress` found without a save. Deck and skin come
    // from the configured fighter, because the player chooses nothing on this path.
    Runtime::ActiveSaveSettings = std::make_shared<Platforms::SaveSettings>(Platforms::SaveSettings{
        .SaveSlot = 1, .Deck = fighter->StartConfiguration, .Fighter = fighter, .Skin = fighter->DefaultSkin});
    _introPlaying = false;
}

void StartMenu::HandleActiveNewsItemChanged(const NewsSystem::News& item) const {
    if (NewsPanel) {
        NewsPanel->Init(item);
    }
}

void StartMenu::HandleActivePromoItemChanged(const NewsSystem::Promo& item) const {
    if (PromoPanel) {
        PromoPanel->Init(item);
    }
}

}  // namespace UI
