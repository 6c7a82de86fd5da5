/*
 * Gives the arcade machines their shared life cycle around two flags: one says that the machine is
 * set up, the other that its loop has ended. Setting up does not start the loop; Begin does that,
 * and Finish or TearDown ends it.
 */
#include "gameplay/machines/arcade_machine.h"

#include "engine/assets/fields.h"
#include "gameplay/run/game.h"
#include "ui/items/item_deck_display.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {

FIELDS(ArcadeMachine) {
    FIELD(DeckDisplay).Required();
    FIELD(PerkDisplay).Required();
    FIELD(LeaveButton).Required();
}

void ArcadeMachine::SetUp() {
    Owner().SetActive(true);
    DeckDisplay->Init(Game::Instance->Data->Items);
    PerkDisplay->Init(Game::Instance->Data->Perks);
    _isInitialized = true;
}

void ArcadeMachine::TearDown() {
    StopAllTasks();
    _isInitialized = false;
    // Set so that anything that polls the machine sees the loop as ended.
    _finished = true;
}

Engine::Task ArcadeMachine::WaitUntilFinished() {
    co_await Engine::Until([this] { return _finished; });
}

void ArcadeMachine::UpdateLeaveButton(bool mayLeave) {
    ShowWhilePlaying(*LeaveButton, mayLeave);
    if (LeaveButton->Clicked()) {
        Finish();
    }
}

void ArcadeMachine::ShowWhilePlaying(const Engine::Component& control, bool show) const {
    control.Owner().SetActive(show && !_finished && !Game::Instance->IsPopupShown(true));
}

}  // namespace Gameplay
