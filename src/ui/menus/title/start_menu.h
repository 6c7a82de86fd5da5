/*
 * Declares the title screen's component, with references to its buttons, screens and panels and
 * the private steps that lead from enabling, through an optional video, to polling the buttons.
 * `_introPlaying` ties these steps together by holding input back during a video, and
 * `_loadSceneAsync` carries the pending load from the first start press to the end of its video.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "platforms/news/news_system.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace UI {

class CharacterSelectionScreen;
class CompendiumScreen;
class CreditsScreen;
class ExposedButton;
class IntroVideoPlayer;
class NewsPanel;
class OptionsMenu;
class PromoPanel;
class SelectSaveSlotScreen;
class WelcomePopup;

/// The title screen.
class StartMenu final : public Engine::Component {
    REFLECT(StartMenu, Engine::Component);

public:
    // This key is stored in the preferences, so changing its text would lose the record of who has
    // seen the intro.
    static constexpr const char* HAS_PLAYED_INTO_PREF = "hasPlayedIntro";

    // The type needs its `UI::` prefix because the member of the same name hides it within the
    // class.
    Engine::Ref<UI::IntroVideoPlayer> IntroVideoPlayer;
    Engine::Ref<ExposedButton> StartGameButton;
    Engine::Ref<ExposedButton> OptionsButton;
    Engine::Ref<ExposedButton> ExitButton;
    Engine::Ref<ExposedButton> DiscordButton;  ///< Hidden without an address, as is the next.
    Engine::Ref<ExposedButton> MobileButton;
    Engine::Ref<ExposedButton> CreditsButton;
    Engine::Ref<ExposedButton> CompendiumButton;
    Engine::Ref<UI::OptionsMenu> OptionsMenu;
    Engine::Ref<SelectSaveSlotScreen> SaveSlotScreen;
    Engine::Ref<UI::CharacterSelectionScreen> CharacterSelectionScreen;
    Engine::Ref<UI::CreditsScreen> CreditsScreen;
    Engine::Ref<UI::CompendiumScreen> CompendiumScreen;
    Engine::Ref<UI::WelcomePopup> WelcomePopup;
    Engine::Ref<Engine::Label> VersionNumberLabel;
    Engine::Ref<UI::NewsPanel> NewsPanel;
    Engine::Ref<UI::PromoPanel> PromoPanel;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void HideScreens() const;
    void StartIntroIfDue();
    // The handler passed in has to unsubscribe itself from `OnFinished`, or it would still be
    // attached when the next video ends.
    void PlayIntro(void (StartMenu::*onFinished)());
    void IntroFinished();
    void RepairSelection() const;
    void PollButtons();
    /// False unless this is the player's very first game, which skips the setup.
    bool OnFirstStartButtonPress();
    void EnterFirstGame();
    void HandleActiveNewsItemChanged(const Platforms::NewsSystem::News& item) const;
    void HandleActivePromoItemChanged(const Platforms::NewsSystem::Promo& item) const;

    // Read anew from the preferences on each enabling, and not updated when the intro starts.
    static inline bool _hasPlayedIntro = false;
    bool _introPlaying = false;
    // Null until `OnFirstStartButtonPress` sets it, which must happen before `EnterFirstGame` uses
    // it.
    std::shared_ptr<Engine::SceneLoad> _loadSceneAsync;
};

}  // namespace UI
