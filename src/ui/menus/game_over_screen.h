#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Gameplay {
class GameData;
}

namespace UI {

class AnimatedCharacter;
class ExposedButton;
class SimpleItemList;
class StatistcItemList;

enum class EGameOverScreenDisplay { Inventory = 0, Stats = 1 };

/// The last screen of a run, lost or won. It unlocks what the run has earned, records it, and sums it up.
class GameOverScreen final : public Engine::Component {
    REFLECT(GameOverScreen, Engine::Component);

public:
    Engine::Ref<Engine::SceneObject> Content;  ///< Holds all the rest; hidden, and so deaf, until the video is over.
    Engine::Ref<ExposedButton> ExitToMenuButton;
    Engine::Ref<ExposedButton> RestartRunButton;
    Engine::Ref<Engine::Label> DebtLevelLabel;
    Engine::Ref<Engine::Label> FloorLabel;
    Engine::Ref<Engine::Label> TimeLabel;
    Engine::Ref<Engine::Label> Title;
    EGameOverScreenDisplay CurrentDisplay = EGameOverScreenDisplay::Inventory;
    Engine::Ref<ExposedButton> InventoryButton;
    Engine::Ref<ExposedButton> StatsButton;
    Engine::Ref<Engine::SceneObject> HighlightedButtonParent;  ///< In front of the panel.
    Engine::Ref<Engine::SceneObject> HiddenButtonParent;       ///< Behind it.
    Engine::Ref<AnimatedCharacter> FighterImage;
    Engine::Ref<StatistcItemList> StatList;
    Engine::Ref<SimpleItemList> ItemList;

    /// Only the first call since `Hide` settles the run.
    void Show();
    void Hide();
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    void ExitButtonClicked();
    void RestartRunButtonClicked();

protected:
    void OnCreate() override;

private:
    void Update() override;
    Engine::Task Prepare();
    void RegisterRun();
    void SumUp(const Gameplay::GameData& run) const;
    void ShowCurrentTab() const;

    bool _show = false;
    bool _isRegistered = false;
};

}  // namespace UI
