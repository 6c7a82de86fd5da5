/*
 * Runs a popup with a fixed row of tab slots that are bound to contents on each opening. Init
 * clears the slots, AddTab fills them from the front, and ShowAndWait shows the window until the
 * contents have finished and any needed request to close has come. Update handles keys and clicks,
 * then applies the slots' state to contents and buttons. Selection goes through SetSelectedTab,
 * which keeps the selected slot, its index and its flag in step. Cleanup destroys the contents and
 * frees the slots.
 */
#include "ui/tabs/tabbed_popup_window.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "gameplay/run/game.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"
#include "ui/widgets/input_prompts.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {
namespace {

constexpr Engine::Vec2 kGlyphOffset{0.0f, -100.0f};

// Accepts null because the close and dismiss buttons are optional fields.
void ShowButton(const ExposedButton* button, bool show) {
    if (button) {
        button->Owner().SetActive(show);
    }
}

}  // namespace

FIELDS(TabbedPopupWindowContent) {
    FIELD(Sprite);
}

FIELDS(TabSettings) {
    FIELD(BackgroundSprite).Required();
    FIELD(TabButton).Required();
    FIELD(ButtonSprite).Required();
    FIELD(ButtonBackground).Required();
}

// Binds a content to the slot. An active slot has its content set, which UpdateTabs and
// ShowAndWait rely on when they check only IsActive.
void TabSettings::Init(TabbedPopupWindowContent& content) {
    ButtonSprite->SetSprite(content.Sprite);
    Content = &content;
    IsActive = true;
    ButtonBackground->SetActive(true);
}

FIELDS(TabbedPopupWindow) {
    FIELD(BackgroundImage).Required();
    FIELD(ContentParent).Required();
    FIELD(Tabs).Required();
    FIELD(CloseButton);
    FIELD(DismissButton);
    FIELD(ToggleTabDownAction);
    FIELD(ToggleTabDownAlternativeAction);
    FIELD(ToggleTabDownActionImage).Required();
}

void TabbedPopupWindow::Init(bool alternativeAction) {
    _toggleAction = alternativeAction ? ToggleTabDownAlternativeAction : ToggleTabDownAction;
    HideMouseToolTip();
    Cleanup();
    Owner().SetActive(true);
    ShowButton(CloseButton, false);
    for (const TabSettings& tab : Tabs) {
        tab.ButtonBackground->SetActive(false);
    }
}

void TabbedPopupWindow::AddTab(TabbedPopupWindowContent* content, bool select) {
    // Takes the first free slot, so the active slots stay together at the front; tab toggling and
    // the glyph position depend on that.
    const auto slot = std::ranges::find(Tabs, false, &TabSettings::IsActive);
    if (slot == Tabs.end()) {
        return;
    }
    slot->Init(*content);
    if (select) {
        SetSelectedTab(*slot);
    }
    UpdateTabs();
}

Engine::Task TabbedPopupWindow::ShowAndWait(bool hasCloseButton, bool requiresClosure) {
    // Drops a request left from an earlier showing, which could otherwise end this wait at once.
    CloseButtonClicked = false;
    ShowButton(CloseButton, hasCloseButton);
    // The close button takes precedence: the dismiss button appears only when closing is required
    // and no close button is offered.
    ShowButton(DismissButton, requiresClosure && !hasCloseButton);
    Show(true);
    // Numbers this wait. If wait 1 is still pending when the window opens again, the counter
    // becomes 2 and wait 1 ends without hiding the window or destroying the new contents.
    const int opening = ++_openings;
    const bool waitsForRequest = hasCloseButton || requiresClosure;
    co_await Engine::Until([this, opening, waitsForRequest] {
        // Free slots count as done. A request made before the contents finish is remembered, so
        // the window then closes without a second click.
        const auto isDone = [](const TabSettings& tab) { return !tab.IsActive || tab.Content->HasFinished(); };
        return opening != _openings || (std::ranges::all_of(Tabs, isDone) && (CloseButtonClicked || !waitsForRequest));
    });
    // A window that was only hidden and has since been opened again belongs to the newer wait.
    if (opening == _openings) {
        Show(false);
        Cleanup();
    }
}

void TabbedPopupWindow::Cleanup() {
    for (TabSettings& tab : Tabs) {
        tab.IsSelected = tab.IsActive = false;
        if (tab.Content) {
            Engine::Destroy(tab.Content->Owner());
        }
        ShowButton(tab.TabButton, false);
    }
    // Without this, the next SetSelectedTab would try to hide the content that was just destroyed.
    _selectedTab = nullptr;
    _selectedTabIndex = 0;
}

void TabbedPopupWindow::SetSelectedTab(TabSettings& tab) {
    // Selecting the current tab again or a free slot changes nothing, so callers need not check
    // first.
    if (&tab == _selectedTab || !tab.IsActive) {
        return;
    }
    BackgroundImage->SetSprite(tab.BackgroundSprite);
    tab.IsSelected = true;
    if (TabSettings* previous = std::exchange(_selectedTab, &tab)) {
        previous->IsSelected = false;
        previous->Content->Show(false);
    }
    // Works only for a slot inside Tabs, as the index is its distance from the first element.
    _selectedTabIndex = static_cast<int>(&tab - Tabs.data());
    tab.Content->Show(true);
}

void TabbedPopupWindow::OnLayerSelected() const {
    if (_selectedTab) {
        _selectedTab->Content->OnLayerSelected();
    }
}

void TabbedPopupWindow::Show(bool show) {
    _isShown = show;
    Owner().SetActive(show);
}

void TabbedPopupWindow::OnMessage(std::string_view name) {
    if (name == NavigationLayer::kSelectedMessage) {
        OnLayerSelected();
    }
}

void TabbedPopupWindow::Update() {
    UpdateNavigation();
    if ((CloseButton && CloseButton->Clicked()) || (DismissButton && DismissButton->Clicked())) {
        CloseButtonClicked = true;
    }
    const auto clicked = std::ranges::find_if(Tabs, [](const TabSettings& tab) { return tab.TabButton->Clicked(); });
    if (clicked != Tabs.end()) {
        SetSelectedTab(*clicked);
    }
    UpdateTabs();
    UpdateToggleGlyph();
}

void TabbedPopupWindow::UpdateNavigation() {
    if (Engine::Input::KeyDown(Engine::EKey::Escape)) {
        HandleBackKey();
    } else if (Engine::Input::ActionUp(_toggleAction) && NavigationLayer::IsCurrentLayer(Owner())) {
        // Goes on to the next active slot, else back to the first. With slots 0 and 1 active,
        // index 1 looks at slot 2, finds it free and returns to 0.
        const int next = _selectedTabIndex + 1;
        SetSelectedTab(next < std::ssize(Tabs) && Tabs[next].IsActive ? next : 0);
    }
}

void TabbedPopupWindow::HandleBackKey() {
    // While item details are shown, the key must not also act on the window behind them.
    if (AreItemDetailsShown()) {
        return;
    }
    // A reward popup is not closed by the back key; it returns to the first tab instead.
    if (Gameplay::Game::Instance && Gameplay::Game::Instance->InRewardPopup()) {
        SetSelectedTab(0);
    } else {
        CloseButtonClicked = true;
    }
}

void TabbedPopupWindow::UpdateTabs() {
    for (const TabSettings& tab : Tabs) {
        if (tab.IsActive) {
            // Hides contents that were added without being selected; free slots are skipped, as
            // they may have no content.
            tab.Content->Show(tab.IsSelected);
        }
        ShowButton(tab.TabButton, tab.IsActive);
        tab.TabButton->Toggle(tab.IsSelected, false);
    }
}

void TabbedPopupWindow::UpdateToggleGlyph() const {
    const auto activeCount = std::ranges::count(Tabs, true, &TabSettings::IsActive);
    ShowGlyph(*ToggleTabDownActionImage, activeCount > 1 ? _toggleAction : Platforms::InputActionIds::None);
    if (activeCount > 1) {
        // Active slots are filled from the front, so the count gives the last one: two active tabs
        // put the glyph at the button of slot 1.
        const Engine::SceneObject& lastButton = Tabs[activeCount - 1].TabButton->Owner();
        ToggleTabDownActionImage->Owner().SetLocalPosition(lastButton.LocalPosition() + kGlyphOffset);
    }
}

}  // namespace UI
