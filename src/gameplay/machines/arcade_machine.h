#pragma once

#include "engine/scene/component.h"

namespace UI {
class ExposedButton;
class ItemDeckDisplay;
}  // namespace UI

namespace Gameplay {

/// What the games of chance and the tumbler share. The run calls a machine's `Init` as the room is entered, waits for
/// its loop, asks for its prizes, and calls `CleanUp` before the next room.
class ArcadeMachine : public Engine::Component {
    REFLECT(ArcadeMachine, Engine::Component);

    Engine::Ref<UI::ItemDeckDisplay> DeckDisplay;
    Engine::Ref<UI::ItemDeckDisplay> PerkDisplay;
    Engine::Ref<UI::ExposedButton> LeaveButton;

    /// Between `Init` and `CleanUp`.
    bool IsActive() const { return _isInitialized; }
    /// While its loop runs.
    bool IsPlaying() const { return !_finished; }
    void LeaveButtonClicked() { Finish(); }

protected:
    /// Shows the machine, with the run's deck and perks beside it.
    void SetUp();
    void TearDown();
    Engine::Task WaitUntilFinished();
    void Begin() { _finished = false; }
    void Finish() { _finished = true; }
    /// Shows the leave button if `mayLeave`, and heeds it.
    void UpdateLeaveButton(bool mayLeave);
    /// Shows a control only while the loop runs and no popup is up, so that no key buys a game that would not be
    /// played.
    void ShowWhilePlaying(const Engine::Component& control, bool show) const;

private:
    bool _isInitialized = false;
    bool _finished = true;
};

}  // namespace Gameplay
