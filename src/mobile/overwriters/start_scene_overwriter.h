/*
 * Declares the component that adapts the title scene to the phone, together with the serialized
 * lists that steer it. The scene data supplies the references, sizes and per-platform buttons; the
 * lifecycle methods apply them once, and the const helpers change the referenced objects rather
 * than this component.
 */
#pragma once

#include <optional>
#include <vector>

#include "mobile/overwriters/ui_overwriter.h"
#include "platforms/platform.h"

namespace UI {
class CompendiumScreen;
class DifficultySelectionScreen;
class ExposedButton;
class IntroVideoPlayer;
class OptionsMenu;
class StartMenu;
}  // namespace UI

namespace Mobile::TitleSceneGameState {
class TitleSceneStateInterpreter;
}

namespace Mobile {

/// Turns the title scene into the phone's, on whatever platform the scene carries it.
class StartSceneOverwriter final : public Engine::Component {
    REFLECT(StartSceneOverwriter, Engine::Component);

    /// Side buttons that only one platform has.
    struct PlatformButtons {
        REFLECT_STRUCT(PlatformButtons);

        Platforms::EPlatform Platform = Platforms::EPlatform::Unknown;
        std::vector<Engine::Ref<UI::ExposedButton>> Buttons;
    };

    // One scale shared by a group of objects. It replaces their local scale and doesn't multiply
    // it.
    struct ScaleEntries {
        REFLECT_STRUCT(ScaleEntries);

        float NewScale = 1.0f;
        std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToScale;
    };

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Returns a copy of the entry, or nullopt for an index outside the list.
    std::optional<SizeSettings> SizeSettingsAt(int index) const;
    void ArrangePawChoice() const;
    void DisableObjects() const;
    void AddPlatformButtons() const;
    void LinkSideButtons(const std::vector<UI::ExposedButton*>& added) const;
    void ApplyScales() const;
    void ArrangeFighterSelection() const;

    Engine::Ref<UI::StartMenu> _startMenu;
    Engine::Ref<UI::CompendiumScreen> _itemOverviewScreen;
    Engine::Ref<UI::OptionsMenu> _optionsMenu;
    Engine::Ref<UI::DifficultySelectionScreen> _difficultySelectScreen;
    float _pawDisplayYPosition = 0.0f;  ///< In the world.
    // An empty reference in here, in a scale entry or among the platform buttons is logged and
    // passed over.
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisable;
    std::vector<ScaleEntries> _scaleOverrides;
    std::vector<SizeSettings> _sizeSettings;
    int _pawIndexToApply = 0;  ///< Into `_sizeSettings`, as is the next. One that is out of range skips its step.
    // The default needs at least three entries in the list; with fewer, the fighter's grids keep
    // their size.
    int _characterSelectionToApply = 2;
    Engine::Ref<Engine::SceneObject> _sideButtonParent;
    // Takes the place of the start menu's own player, which is switched off.
    Engine::Ref<UI::IntroVideoPlayer> _introVideoPlayer;
    Engine::Ref<TitleSceneGameState::TitleSceneStateInterpreter> _stateInterpreter;
    Engine::Ref<Engine::SceneObject> _screenSpaceWorldCanvas;
    Engine::Ref<Engine::SceneObject> _screenSpaceWorldSaveArea;
    // When off, the navigation between the existing side buttons is left alone too.
    bool _addPlatformButtons = true;
    std::vector<PlatformButtons> _platformButtonsList;
};

}  // namespace Mobile
