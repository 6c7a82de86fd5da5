#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Gameplay {
class FighterData;
class FighterSetting;
}  // namespace Gameplay

namespace UI {

class BigItemDisplay;
class ExposedButton;

/// Shows what a win has earned, and offers endless play or the end of the run.
class RunEndScreen final : public Engine::Component {
    REFLECT(RunEndScreen, Engine::Component);

public:
    static inline Engine::Event<> OnRunEndButtonClicked;

    Engine::Ref<Engine::SceneObject> Content;  ///< Holds all the rest; hidden, and so deaf, until the video is over.
    Engine::Ref<ExposedButton> StartButton;
    Engine::Ref<ExposedButton> ExitButton;
    Engine::Ref<BigItemDisplay> PawItemDisplay;
    Engine::Ref<BigItemDisplay> RewardItemDisplay;
    Engine::Ref<Engine::SceneObject> PawItemNewDisplay;
    Engine::Ref<Engine::SceneObject> RewardItemNewDisplay;
    Engine::Ref<Engine::SceneObject> DebtLevelIcon;
    Engine::Ref<Engine::Label> DebtLevelLabel;

    /// Ends with the player's choice, which is by then written into the map or the game.
    Engine::Task ShowAndWait(std::shared_ptr<Gameplay::FighterData> fighter);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void Update() override;
    void ShowRewards(const Gameplay::FighterSetting& fighter) const;
    void AnnounceDebtLevel() const;

    bool _continue = false;
};

}  // namespace UI
