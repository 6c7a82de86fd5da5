#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platforms/input/input_action_ids.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace UI {

class ExposedButton;

/// What one tab of the popup shows.
class TabbedPopupWindowContent : public Engine::Component {
    REFLECT(TabbedPopupWindowContent, Engine::Component);

    const Engine::Sprite* Sprite = nullptr;  ///< The icon of its tab.

    /// The window stays open until all its contents have.
    virtual bool HasFinished() const = 0;
    /// The window has got the focus while this tab is selected.
    virtual void OnLayerSelected() {}

    void Show(bool show) const { Owner().SetActive(show); }
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
};

/// One slot in the window's row of tabs.
struct TabSettings {
    REFLECT_STRUCT(TabSettings);

    const Engine::Sprite* BackgroundSprite = nullptr;  ///< Of the window, while this tab is selected.
    Engine::Ref<ExposedButton> TabButton;
    Engine::Ref<Engine::Image> ButtonSprite;
    Engine::Ref<Engine::SceneObject> ButtonBackground;
    Engine::Ref<TabbedPopupWindowContent> Content;
    bool IsSelected = false;
    bool IsActive = false;  ///< A content is bound to it.

    void Init(TabbedPopupWindowContent& content);
};

/// A window whose tabs are made afresh each time: `Init`, make the contents below `ContentParent`, `AddTab` each of
/// them, and await `ShowAndWait`.
class TabbedPopupWindow final : public Engine::Component {
    REFLECT(TabbedPopupWindow, Engine::Component);

    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::SceneObject> ContentParent;
    std::vector<TabSettings> Tabs;
    Engine::Ref<ExposedButton> CloseButton;
    /// Offered in place of the close button by a wait that needs a request to close; may be absent.
    Engine::Ref<ExposedButton> DismissButton;
    Platforms::InputActionIds ToggleTabDownAction = Platforms::InputActionIds::ToggleTabDown;
    Platforms::InputActionIds ToggleTabDownAlternativeAction = Platforms::InputActionIds::ToggleTabAlternative;
    Engine::Ref<Engine::Image> ToggleTabDownActionImage;
    bool CloseButtonClicked = false;  ///< The request to close, whoever made it.

    void Init(bool alternativeAction);
    /// Does nothing when every slot is taken.
    void AddTab(TabbedPopupWindowContent* content, bool select);
    /// Ends once every tab has finished and, with either flag, closing was requested. The contents are then destroyed,
    /// but can still be read until the end of that frame.
    Engine::Task ShowAndWait(bool hasCloseButton, bool requiresClosure);
    void Cleanup();

    void SetSelectedTab(TabSettings& tab);
    void SetSelectedTab(int index) { SetSelectedTab(Tabs.at(index)); }
    void OnLayerSelected() const;
    void Show(bool show);
    bool IsShown() const { return _isShown; }

    void OnMessage(std::string_view name) override;

private:
    void Update() override;
    void UpdateNavigation();
    void UpdateTabs();
    void UpdateToggleGlyph() const;
    void HandleBackKey();

    TabSettings* _selectedTab = nullptr;
    int _selectedTabIndex = 0;
    int _openings = 0;
    bool _isShown = false;
    Platforms::InputActionIds _toggleAction = Platforms::InputActionIds::None;
};

}  // namespace UI
