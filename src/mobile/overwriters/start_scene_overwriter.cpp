/*
 * Rearranges the title scene's screens for the phone, once, as the scene starts. OnCreate swaps
 * the intro player; Start then moves two screens to other canvases, resizes item grids through
 * ItemDeckUiOverwriter, and hides, adds and scales whatever the serialized lists name. The grid
 * steps share one list of measures, _sizeSettings, and read it through a checked index, so a
 * missing entry skips the step. The mobile handler, where there is one, is told when this
 * arrangement is done and again when the component is destroyed.
 */
#include "mobile/overwriters/start_scene_overwriter.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "kest/extensions/ui_extensions.h"
#include "mobile/game_state/title_scene_state_interpreter.h"
#include "mobile/overwriters/options_menu_ui_overwriter.h"
#include "mobile/overwriters/service_overwriters.h"
#include "platforms/handlers/mobile_handler.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/compendium/compendium_screen.h"
#include "ui/menus/intro_video_player.h"
#include "ui/menus/options/options_menu.h"
#include "ui/menus/paws/item_selection_popup.h"
#include "ui/menus/paws/lucky_paw_selection_screen.h"
#include "ui/menus/setup/character_information_panel.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/difficulty_selection_screen.h"
#include "ui/menus/title/start_menu.h"
#include "ui/widgets/exposed_button.h"

namespace Mobile {
namespace {

using Engine::RectOf;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec2;
using Kest::NavigationExtension;

constexpr float kExitButtonY = -500.0f;
constexpr float kLoreFontSize = 50.0f;
constexpr Vec2 kLoreSize{1800.0f, 220.0f};
constexpr float kHighscoresTopInset = 75.0f;

// Takes the name of the list so that the log points to the field to repair. The callers carry on
// with their next entry afterwards.
void WarnOfEmptyEntry(std::string_view list) {
    Engine::Log::Warning("Null reference in {} - did something change in the Scene {}", list,
                         Engine::Scenes::ActiveName());
}

// Without a mobile handler this does nothing, so the scene can also run on other platforms.
void TellHandler(bool isInTitleScene) {
    if (Platforms::MobileHandler* handler = Platforms::MobileHandler::Current()) {
        handler->SetInTitleScene(isInTitleScene);
    }
}

}  // namespace

FIELDS(StartSceneOverwriter::PlatformButtons) {
    FIELD(Platform);
    FIELD(Buttons);
}

FIELDS(StartSceneOverwriter::ScaleEntries) {
    FIELD(NewScale);
    FIELD(ObjectsToScale);
}

FIELDS(StartSceneOverwriter) {
    FIELD(_startMenu).Required();
    FIELD(_itemOverviewScreen).Required();
    FIELD(_optionsMenu).Required();
    FIELD(_difficultySelectScreen).Required();
    FIELD(_pawDisplayYPosition);
    FIELD(_objectsToDisable);
    FIELD(_scaleOverrides);
    FIELD(_sizeSettings);
    FIELD(_pawIndexToApply);
    FIELD(_characterSelectionToApply);
    FIELD(_sideButtonParent).Required();
    FIELD(_introVideoPlayer).Required();
    FIELD(_stateInterpreter).Required();
    FIELD(_screenSpaceWorldCanvas).Required();
    FIELD(_screenSpaceWorldSaveArea).Required();
    FIELD(_addPlatformButtons);
    FIELD(_platformButtonsList);
}

// The old player is switched off before the reference is replaced, because afterwards the start
// menu no longer leads to it.
void StartSceneOverwriter::OnCreate() {
    _startMenu->IntroVideoPlayer->Owner().SetActive(false);
    _startMenu->IntroVideoPlayer = _introVideoPlayer;
}

// The order matters in places: MoveToCanvas resets a screen's scale to 1, so ApplyScales has to
// come later or an override on a moved screen would be lost. The handler is told last, when the
// arrangement is complete.
void StartSceneOverwriter::Start() {
    _stateInterpreter->StartMenu = _startMenu;
    MoveToCanvas(_startMenu->Owner(), *_screenSpaceWorldSaveArea);
    MoveToCanvas(_itemOverviewScreen->Owner(), *_screenSpaceWorldCanvas);
    ArrangePawChoice();
    OptionsMenuUiOverwriter::ApplyChangesToOptionsMenu(_optionsMenu);
    DisableObjects();
    if (_addPlatformButtons) {
        AddPlatformButtons();
    }
    ApplyScales();
    if (auto* exit = _startMenu->ExitButton->Owner().Get<Engine::RectTransform>()) {
        // Only the height changes; the button keeps its horizontal position.
        exit->SetAnchoredPosition({exit->AnchoredPosition().x, kExitButtonY});
    }
    ArrangeFighterSelection();
    TellHandler(true);
}

void StartSceneOverwriter::OnDestroy() {
    TellHandler(false);
}

// Turns an index from the scene data into settings, or into nothing when it is negative or past
// the end. With three entries, 2 yields the last one, while 3 and -1 yield nullopt.
std::optional<SizeSettings> StartSceneOverwriter::SizeSettingsAt(int index) const {
    return index >= 0 && index < std::ssize(_sizeSettings) ? std::optional(_sizeSettings[index]) : std::nullopt;
}

void StartSceneOverwriter::ArrangePawChoice() const {
    const std::optional<SizeSettings> sizes = SizeSettingsAt(_pawIndexToApply);
    if (!sizes) {
        return;
    }
    const UI::ItemSelectionPopup& popup = *_difficultySelectScreen->LuckyPawSelectionScreen->ItemSelectionPopup;
    ItemDeckUiOverwriter::OverwriteItemDeck(popup.ItemList, sizes);
    SceneObject& holder = *popup.ItemDisplay->Owner().Parent();
    // Passing the holder's own x back in leaves it where it is horizontally. The holder is moved
    // rather than the display itself, and it needs a parent, through which MoveInWorld converts
    // the position.
    MoveInWorld(holder, {holder.Position().x, _pawDisplayYPosition});
    popup.ItemDisplay->ShowDetailsButtonAlwaysHidden = true;
    popup.ItemList->AllowSelectionWithController = true;
}

void StartSceneOverwriter::DisableObjects() const {
    for (const Ref<SceneObject>& object : _objectsToDisable) {
        if (object) {
            object->SetActive(false);
        } else {
            WarnOfEmptyEntry("Disable Objects List");
        }
    }
}

// Instantiates the buttons of the entries that match the running platform. The copies are gathered
// in list order, which becomes their order in the navigation chain.
void StartSceneOverwriter::AddPlatformButtons() const {
    std::vector<UI::ExposedButton*> added;
    for (const PlatformButtons& entry : _platformButtonsList) {
        if (!Platforms::EPlatformExtensions::Is(Platforms::Runtime::CurrentPlatform, entry.Platform)) {
            continue;
        }
        for (const Ref<UI::ExposedButton>& button : entry.Buttons) {
            if (button) {
                added.push_back(Engine::Instantiate(button, _sideButtonParent.Get()));
            } else {
                WarnOfEmptyEntry("Add Platform Specific Buttons");
            }
        }
    }
    // Tests the configured list, not the copies: when no entry matches the platform, the Discord
    // and credits buttons are still linked to each other.
    if (!_platformButtonsList.empty()) {
        LinkSideButtons(added);
    }
}

// Chains the side buttons for navigation without a pointer: Discord, credits, then the added ones
// in order. `above` is the end of the chain so far.
void StartSceneOverwriter::LinkSideButtons(const std::vector<UI::ExposedButton*>& added) const {
    UI::ExposedButton* start = _startMenu->StartGameButton;
    UI::ExposedButton* above = _startMenu->CreditsButton;
    NavigationExtension::SetNavigation(*_startMenu->DiscordButton, nullptr, above);
    NavigationExtension::SetNavigation(*above, _startMenu->DiscordButton);
    for (UI::ExposedButton* button : added) {
        NavigationExtension::SetNavigation(*above, nullptr, button);
        // Each new button first leads on to the start button, and the next pass replaces that
        // link. With A and B added, credits leads to A, A to B, and B, being last, keeps its link
        // to start.
        NavigationExtension::SetNavigation(*button, above, start, start, start);
        above = button;
    }
}

void StartSceneOverwriter::ApplyScales() const {
    for (const ScaleEntries& entry : _scaleOverrides) {
        for (const Ref<SceneObject>& object : entry.ObjectsToScale) {
            if (object) {
                // One number scales both axes, so the proportions stay as they were.
                object->SetLocalScale(Vec2(entry.NewScale));
            } else {
                WarnOfEmptyEntry("Scale Transform List");
            }
        }
    }
}

void StartSceneOverwriter::ArrangeFighterSelection() const {
    const UI::CharacterSelectionScreen& screen = *_startMenu->CharacterSelectionScreen;
    const UI::CharacterInformationPanel& panel = *screen.CharacterInfoPanel;
    // Without settings the two grids keep their size, but the lore text and the highscores below
    // are still arranged.
    if (const std::optional<SizeSettings> sizes = SizeSettingsAt(_characterSelectionToApply)) {
        for (UI::ItemDeckDisplay* list : {panel.Deck, panel.Rewards}) {
            ItemDeckUiOverwriter::OverwriteItemDeck(list, sizes);
            // Makes room for a single row with spacing above and below: cells of 100 with a
            // spacing of 10 give a height of 120.
            RectOf(*list).SetHeight(sizes->CellSize + 2.0f * sizes->CellSpacing);
        }
    }
    screen.CharacterLoreLabel->SetFontSize(kLoreFontSize);
    RectOf(*screen.CharacterLoreLabel).SetSize(kLoreSize);
    // A panel without a scroll view is left as it is.
    if (const auto* highscores = panel.HighscorePanel->GetInChildren<Engine::ScrollView>(true)) {
        Kest::RectTransformExtensions::SetTop(RectOf(*highscores), kHighscoresTopInset);
    }
}

}  // namespace Mobile
