#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Gameplay {
class GameData;
}

namespace UI {

class CompendiumScreen;
class ExposedButton;
class OptionsMenu;

/// The menu of a paused run. The game stands still for as long as it shows.
class PauseScreen final : public Engine::Component {
    REFLECT(PauseScreen, Engine::Component);

public:
    /// The player has left for the title from inside a room.
    static inline Engine::Event<Gameplay::GameData&> OnEncounterCanceled;

    Engine::Ref<ExposedButton> OptionsButton;
    Engine::Ref<ExposedButton> CompendiumButton;
    Engine::Ref<ExposedButton> ResumeButton;
    Engine::Ref<ExposedButton> RestartRun;
    Engine::Ref<UI::OptionsMenu> OptionsMenu;
    Engine::Ref<CompendiumScreen> Compendium;
    Engine::Ref<ExposedButton> ExitToMainMenuButton;

    void Show(bool show) { Owner().SetActive(show); }
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

protected:
    void OnEnable() override;

private:
    void Update() override;
    bool IsAskedToClose() const;
    static void SaveAndExit();
    static Engine::Task ConfirmRestart();
};

}  // namespace UI
