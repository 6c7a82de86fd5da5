#pragma once

#include <string>

#include "ui/menus/menu_screen.h"
#include "ui/view/game_resolution.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace UI {

class ValueChooser;
class ValueSlider;

/// The player's options. Volumes change as their sliders move; everything else waits for Apply.
class OptionsMenu final : public MenuScreen {
    REFLECT(OptionsMenu, MenuScreen);

public:
    struct LanguageSetting {
        std::string Code;
        std::string Name;

        /// The other half is empty for a language that the game does not have.
        static LanguageSetting FromCode(const std::string& code);
        static LanguageSetting FromLanguage(const std::string& name);
        std::string ToString() const;
        bool operator==(const LanguageSetting&) const = default;
    };

    Engine::Ref<ValueChooser> ResolutionChooser;
    Engine::Ref<ValueChooser> FullscreenModeChooser;
    Engine::Ref<ValueChooser> VSyncChooser;
    Engine::Ref<ValueChooser> LanguageChooser;
    Engine::Ref<ValueChooser> SkipIntroChooser;
    Engine::Ref<ValueChooser> GameSpeedChooser;
    Engine::Ref<ValueChooser> MouseInputChooser;
    Engine::Ref<ValueChooser> ShowKeyboardHotkeyChooser;
    Engine::Ref<ValueChooser> ControllerAcceptChooser;
    Engine::Ref<ValueChooser> ClawDropInputChooser;
    Engine::Ref<ValueChooser> ScreenScaleChooser;
    Engine::Ref<ValueChooser> FpsChooser;
    Engine::Ref<ValueSlider> MusicVolumeSlider;
    Engine::Ref<ValueSlider> SFXVolumeSlider;
    Engine::Ref<ValueSlider> UIVolumeSlider;
    Engine::Ref<Engine::CanvasGroup> ConfirmOverlay;
    Engine::Ref<ExposedButton> EnterCodeButton;
    Engine::Ref<Engine::SceneObject> AllCodesUnlockedHint;
    Engine::Ref<ExposedButton> ApplyButton;

    void Init() override;
    /// Leaves, and saves the settings as they are in effect.
    void BackButtonClicked() override;
    /// A row without a selection leaves its setting as it is.
    void ApplySettings();
    /// Applies, and flashes the overlay.
    void ApplyButtonClicked();
    /// Asks for a code, and unlocks whatever it opens.
    static Engine::Task EnterCodeButtonClicked();

protected:
    void Update() override;

private:
    void InitScreenRows();
    void InitLanguageRow();
    bool ReportMissingPieces() const;
    void TakeVolumes() const;
    void ApplyAndLeave();
    Engine::Task FlashConfirmation() const;

    LanguageSetting _oldLanguage;
    GameResolution _oldResolution;
};

}  // namespace UI
