#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Mobile {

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
};

}  // namespace Mobile
