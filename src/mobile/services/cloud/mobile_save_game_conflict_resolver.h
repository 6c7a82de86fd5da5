#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Gameplay {
class GameData;
}

namespace UI {
class ExposedButton;
class StartMenu;
}  // namespace UI

namespace Mobile {

class MobileSaveGameDisplay;

/// Two versions of one run slot.
struct GameDataConflict {
    enum class Choice { None = 0, Local = 1, Cloud = 2 };

    std::shared_ptr<Gameplay::GameData> Local;
    std::shared_ptr<Gameplay::GameData> Cloud;
    Engine::DateTime LocalModifiedTime;  ///< Both in universal time.
    Engine::DateTime CloudModifiedTime;
    /// Called once, with the run to keep, or with null when nobody could be asked.
    std::function<void(Gameplay::GameData*)> OnChosen;
    Choice CurrentChoice = Choice::None;

    std::string GetHash() const;
    void Resolve() const;
};

/// Asks the player which version of a run to keep: one conflict at a time, and only on the save-slot screen.
/// It hides itself at creation, and hears of no conflict until `ShowAtSceneStart` has woken it.
class MobileSaveGameConflictResolver final : public Engine::Component {
    REFLECT(MobileSaveGameConflictResolver, Engine::Component);

public:
    /// A listener that takes the conflict on says so through the flag.
    static inline Engine::Event<const GameDataConflict&, bool&> OnGamedataConflictResolveRequested;

    static void RequestConflictResolve(const GameDataConflict& conflict);

    void OnApplicationFocus(bool hasFocus) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Enqueue(const GameDataConflict& conflict, bool& isTaken);
    void ShowNextIfDue();
    void Show(GameDataConflict conflict);
    void Choose(GameDataConflict::Choice choice);
    void Apply();

    Engine::Ref<MobileSaveGameDisplay> _mobileSaveGameDisplayLocal;
    Engine::Ref<MobileSaveGameDisplay> _mobileSaveGameDisplayCloud;
    Engine::Ref<Engine::Label> _slotNrDisplay;
    Engine::Ref<UI::ExposedButton> _applyButton;
    Engine::Ref<Engine::SceneObject> _animationTarget;
    Engine::Ref<UI::StartMenu> _startMenu;
    Engine::Ref<Engine::SceneObject> _canvas;

    std::optional<GameDataConflict> _currentGameDataConflict;
    std::deque<GameDataConflict> _gameDataConflictQueue;
    std::map<std::string, GameDataConflict::Choice> _resolvedConflictHashes;
};

}  // namespace Mobile
