#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace UI {
class StartMenu;
}

namespace Mobile::TitleSceneGameState {

/// Works out which of the title scene's screens the player is looking at.
class TitleSceneStateInterpreter final : public Engine::Component {
    REFLECT(TitleSceneStateInterpreter, Engine::Component);

public:
    enum class UiState {
        StartScreen = 0,
        SaveSlotScreen = 1,
        CharacterSelection = 2,
        DifficultySelection = 3,
        PawSelection = 4,
        Gameplay = 5,
        OptionsMenu = 6,
        Credits = 7,
        Compendium = 8,
    };

    static inline Engine::Event<UiState> OnStateChange;

    Engine::Ref<UI::StartMenu> StartMenu;  ///< Nothing is worked out until this is set.

    /// `Gameplay` outside the title scene.
    static UiState CurrentState() { return _currentState; }

private:
    void Update() override;
    void OnDestroy() override { ChangeTo(UiState::Gameplay); }
    static void ChangeTo(UiState state);

    static inline UiState _currentState = UiState::Gameplay;
};

}  // namespace Mobile::TitleSceneGameState
