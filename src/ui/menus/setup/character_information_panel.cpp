/*
 * Fills the three tabs about a fighter, or two for the daily challenge, and opens the larger deck
 * popup. Both Init overloads store what to show and call InitPanel, which shows the active page
 * and fills only that one. Update refreshes the button glyphs, and while the parent screen has
 * focus it also handles the popup action and the tab switch. SwitchTabs calls InitPanel again when
 * the tab changes, so a page is built when it comes into view.
 */
#include "ui/menus/setup/character_information_panel.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/start_configuration.h"
#include "platforms/input/control_scheme.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/items/item_deck_display.h"
#include "ui/menus/setup/character_selection_screen.h"
#include "ui/menus/setup/daily_challenge_mode.h"
#include "ui/menus/setup/highscore_display.h"
#include "ui/tabs/deck_tab.h"
#include "ui/tabs/tabbed_popup_window.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Engine::Input;
using Platforms::Runtime;

// An action without a glyph hides its image, just as an unwanted one does, so no blank picture is
// left standing.
void ShowGlyph(Engine::Image& image, Platforms::InputActionIds action, bool wanted = true) {
    const Engine::Sprite* glyph = wanted ? Runtime::GetButtonGlyph(action) : nullptr;
    image.SetSprite(glyph);
    image.Owner().SetActive(glyph != nullptr);
}

}  // namespace

// LoreText is left optional because FillDeckPage tests it; the other references are used without a
// test.
FIELDS(CharacterInformationPanel) {
    FIELD(LoreText);
    FIELD(PerkText).Required();
    FIELD(RewardText).Required();
    FIELD(HighscorePanel).Required();
    FIELD(DeckPanel).Required();
    FIELD(RewardPanel).Required();
    FIELD(OpenDeckPopupGlyph).Required();
    FIELD(OpenRewardPopupGlyph).Required();
    FIELD(ToggleUpGlyph).Required();
    FIELD(ToggleDownGlyph).Required();
    FIELD(DeckPopup).Required();
    FIELD(DeckTab).Required();
    FIELD(ShowDeckPopupAction);
    FIELD(ToggleUpAction);
    FIELD(ToggleDownAction);
    FIELD(Deck).Required();
    FIELD(Rewards).Required();
    FIELD(HighscoreDisplay).Required();
    FIELD(DeckToggle).Required();
    FIELD(HighscoreToggle).Required();
    FIELD(RewardToggle).Required();
}

// Leaves _activePanel as it is, so a player who browses the fighters on the reward tab stays on
// that tab.
void CharacterInformationPanel::Init(CharacterSelectionScreen* parent, const Gameplay::FighterSetting* fighter) {
    _parent = parent;
    _fighter = fighter;
    _dailyChallenge = nullptr;
    RewardToggle->Owner().SetActive(true);
    InitPanel();
}

void CharacterInformationPanel::Init(CharacterSelectionScreen* parent,
                                     std::shared_ptr<const DailyChallengeMode> dailyChallenge) {
    _parent = parent;
    // Read before the next line moves the pointer away.
    _fighter = dailyChallenge->Fighter;
    _dailyChallenge = std::move(dailyChallenge);
    // The reward tab may have been open for a fighter, but it is missing from the challenge's
    // toggles, so the panel goes back to the deck.
    _activePanel = ECharacterInfoPanel::Deck;
    RewardToggle->Owner().SetActive(false);
    InitPanel();
}

void CharacterInformationPanel::Update() {
    UpdateGlyphs();
    // The glyphs above are refreshed even without focus, so they keep up with a change of input
    // device. There is no parent before the first Init.
    if (!_parent || !_parent->HasFocus()) {
        return;
    }
    if (_activePanel != ECharacterInfoPanel::Highscores && Input::ActionUp(ShowDeckPopupAction)) {
        StartTask(ShowDeckPopup());
    }
    SwitchTabs();
}

void CharacterInformationPanel::UpdateGlyphs() const {
    const bool usesGamepad = Platforms::UsesGamepad();
    ShowGlyph(*OpenDeckPopupGlyph, ShowDeckPopupAction);
    ShowGlyph(*OpenRewardPopupGlyph, ShowDeckPopupAction);
    ShowGlyph(*ToggleUpGlyph, ToggleUpAction, usesGamepad);
    ShowGlyph(*ToggleDownGlyph, ToggleDownAction, usesGamepad);
}

void CharacterInformationPanel::SwitchTabs() {
    const std::vector<ExposedButton*> toggles = Toggles();
    const int count = static_cast<int>(toggles.size());
    int tab = static_cast<int>(_activePanel);
    // UpdateGlyphs ran earlier in this frame and shows this glyph only for a gamepad, so its
    // visibility also decides whether the two toggle actions count.
    if (ToggleUpGlyph->IsActiveAndEnabled()) {
        const int step =
            static_cast<int>(Input::ActionUp(ToggleDownAction)) - static_cast<int>(Input::ActionUp(ToggleUpAction));
        // Adding count keeps the sum from going negative. With three tabs, up from 0 gives (0 - 1
        // + 3) % 3 = 2, and down from 2 gives (2 + 1 + 3) % 3 = 0. Both actions at once cancel
        // out.
        tab = (tab + step + count) % count;
    }
    for (int i = 0; i < count; ++i) {
        // Comes after the toggle actions, so a click on a tab overrides them.
        if (toggles[i]->Clicked() || toggles[i]->Pressed()) {
            tab = i;
        }
    }
    // Stores the new tab and compares it with the old one; choosing the open tab again does not
    // rebuild its page.
    if (const auto panel = static_cast<ECharacterInfoPanel>(tab); std::exchange(_activePanel, panel) != panel) {
        InitPanel();
    }
}

// The order must match the values of ECharacterInfoPanel, since SwitchTabs casts between index and
// panel. Rewards can be left out for the daily challenge without moving the others because it is
// last.
std::vector<ExposedButton*> CharacterInformationPanel::Toggles() const {
    if (_dailyChallenge) {
        return {DeckToggle, HighscoreToggle};
    }
    return {DeckToggle, HighscoreToggle, RewardToggle};
}

void CharacterInformationPanel::InitPanel() const {
    const auto showTab = [this](ECharacterInfoPanel panel, ExposedButton& toggle, Engine::SceneObject& page) {
        toggle.Toggle(panel == _activePanel, false);
        page.SetActive(panel == _activePanel);
    };
    showTab(ECharacterInfoPanel::Deck, *DeckToggle, *DeckPanel);
    showTab(ECharacterInfoPanel::Highscores, *HighscoreToggle, *HighscorePanel);
    showTab(ECharacterInfoPanel::Rewards, *RewardToggle, *RewardPanel);

    // Only the visible page is filled. The last two branches are both the high score tab, for the
    // daily challenge and for a fighter.
    if (_activePanel == ECharacterInfoPanel::Deck) {
        FillDeckPage();
    } else if (_activePanel == ECharacterInfoPanel::Rewards) {
        FillRewardPage();
    } else if (_dailyChallenge) {
        HighscoreDisplay->InitDailyChallenge(Runtime::Progress->ProgressData.DailyChallengeHigscores);
    } else {
        HighscoreDisplay->Init(_fighter);
    }
}

void CharacterInformationPanel::FillDeckPage() const {
    if (LoreText) {
        LoreText->SetText(_fighter->Description.ToString());
    }
    PerkText->SetText(_fighter->FighterPerk->GetDescription());
    Deck->Init(_dailyChallenge ? _dailyChallenge->GenerateDeck() : _fighter->StartConfiguration->GenerateDeck(true));
}

void CharacterInformationPanel::FillRewardPage() const {
    Rewards->Init(_fighter->GenerateRewardItems());
    // Only the caption depends on a win; the prizes are listed either way.
    const bool hasWon = Runtime::Progress->ProgressData.GetHighScores(_fighter).HasCompletedARun();
    RewardText->SetKey(hasWon ? "StartScene/RewardItemLabelWon" : "StartScene/RewardItemLabel");
}

Engine::Task CharacterInformationPanel::ShowDeckPopup() const {
    // The action can fire again while the popup is open, and a second tab must not be added then.
    if (DeckPopup->IsShown()) {
        co_return;
    }
    DeckPopup->Init(false);
    const Engine::Ref<UI::DeckTab> tab = Engine::Instantiate(DeckTab, DeckPopup->ContentParent);
    // Update does not open the popup from the high scores, so a tab other than the deck means the
    // rewards here. The daily challenge has no such tab, which is why it is asked about only
    // afterwards.
    if (_activePanel != ECharacterInfoPanel::Deck) {
        tab->InitFromRewards(*_fighter);
    } else if (_dailyChallenge) {
        tab->Init(_dailyChallenge->GenerateDeck());
    } else {
        tab->InitFromStartDeck(*_fighter);
    }
    DeckPopup->AddTab(tab, true);
    co_await DeckPopup->ShowAndWait(true, false);
}

}  // namespace UI
