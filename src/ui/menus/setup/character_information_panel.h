/*
 * Declares the tabbed panel that the character selection screen fills through one of two Init
 * overloads, for a fighter or for the daily challenge. Whether _dailyChallenge is set tells the
 * two cases apart later on. The panel asks its parent screen for focus before it reacts to input,
 * so it stays passive until an Init has supplied that parent.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platforms/input/input_action_ids.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class FighterSetting;
}  // namespace Gameplay

namespace UI {

class CharacterSelectionScreen;
class DeckTab;
class ExposedButton;
class HighscoreDisplay;
class ItemDeckDisplay;
class TabbedPopupWindow;

struct DailyChallengeMode;

// The values double as indices into Toggles(), so a new tab or another order has to be changed in
// both places.
enum class ECharacterInfoPanel { Deck = 0, Highscores = 1, Rewards = 2 };

/// The starting deck, the best runs and the prizes of a fighter, on three tabs. The daily challenge has no prizes.
class CharacterInformationPanel final : public Engine::Component {
    REFLECT(CharacterInformationPanel, Engine::Component);

public:
    Engine::Ref<Engine::Label> LoreText;  ///< May be absent, where the screen already tells the story.
    Engine::Ref<Engine::Label> PerkText;
    Engine::Ref<Engine::Label> RewardText;
    Engine::Ref<Engine::SceneObject> HighscorePanel;
    Engine::Ref<Engine::SceneObject> DeckPanel;
    Engine::Ref<Engine::SceneObject> RewardPanel;
    Engine::Ref<Engine::Image> OpenDeckPopupGlyph;
    Engine::Ref<Engine::Image> OpenRewardPopupGlyph;
    Engine::Ref<Engine::Image> ToggleUpGlyph;
    Engine::Ref<Engine::Image> ToggleDownGlyph;
    Engine::Ref<TabbedPopupWindow> DeckPopup;
    // A template: ShowDeckPopup makes a new tab from it for each opening, for the deck as well as
    // for the rewards.
    Engine::Ref<UI::DeckTab> DeckTab;
    // Opens the deck or the rewards, depending on the active tab, so both popup glyphs show this
    // one action.
    Platforms::InputActionIds ShowDeckPopupAction = Platforms::InputActionIds::None;
    Platforms::InputActionIds ToggleUpAction = Platforms::InputActionIds::None;
    Platforms::InputActionIds ToggleDownAction = Platforms::InputActionIds::None;
    Engine::Ref<ItemDeckDisplay> Deck;
    Engine::Ref<ItemDeckDisplay> Rewards;
    Engine::Ref<UI::HighscoreDisplay> HighscoreDisplay;
    Engine::Ref<ExposedButton> DeckToggle;
    Engine::Ref<ExposedButton> HighscoreToggle;
    Engine::Ref<ExposedButton> RewardToggle;

    void Init(CharacterSelectionScreen* parent, const Gameplay::FighterSetting* fighter);
    // Needs a non-null challenge and shares its ownership.
    void Init(CharacterSelectionScreen* parent, std::shared_ptr<const DailyChallengeMode> dailyChallenge);
    ECharacterInfoPanel ActivePanel() const { return _activePanel; }

private:
    void Update() override;
    void UpdateGlyphs() const;
    void SwitchTabs();
    std::vector<ExposedButton*> Toggles() const;
    void InitPanel() const;
    void FillDeckPage() const;
    void FillRewardPage() const;
    Engine::Task ShowDeckPopup() const;

    // Outlives a change of fighter; only the daily challenge resets it.
    ECharacterInfoPanel _activePanel = ECharacterInfoPanel::Deck;
    Engine::Ref<CharacterSelectionScreen> _parent;
    // Set in both cases, since the daily challenge supplies its own fighter.
    const Gameplay::FighterSetting* _fighter = nullptr;
    std::shared_ptr<const DailyChallengeMode> _dailyChallenge;  ///< Null on a fighter's panel.
};

}  // namespace UI
