/*
 * Lets the player pick between two versions of a run and hands the pick, or null, to the
 * conflict's callback. `RequestConflictResolve` raises a static event; an enabled resolver queues
 * the conflict, otherwise it is resolved on the spot. The queue is looked at on arrival and again
 * in `Update`, since the save-slot screen may open later. `Show` fills the two cards, `Choose`
 * marks one, and `Apply` stores the answer by hash and passes it on. A stored answer settles the
 * same pair again without asking, until focus returns or a cloud refresh is requested.
 */
#include "mobile/services/cloud/mobile_save_game_conflict_resolver.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "gameplay/run/game_data.h"
#include "mobile/services/cloud/cloud_refresh_requester.h"
#include "mobile/services/cloud/mobile_save_game_display.h"
#include "ui/menus/saves/select_save_slot_screen.h"
#include "ui/menus/title/start_menu.h"
#include "ui/widgets/exposed_button.h"
#include "utils/loca_helper.h"

namespace Mobile {
namespace {

using Choice = GameDataConflict::Choice;

constexpr float kOpeningSeconds = 0.3f;

}  // namespace

FIELDS(MobileSaveGameConflictResolver) {
    FIELD(_mobileSaveGameDisplayLocal).Required();
    FIELD(_mobileSaveGameDisplayCloud).Required();
    FIELD(_slotNrDisplay).Required();
    FIELD(_applyButton).Required();
    FIELD(_animationTarget).Required();
    FIELD(_startMenu);
    FIELD(_canvas).Required();
}

// The local hash comes first, so "a" and "b" give "a_b", and the same two runs with their sides
// swapped count as a different conflict.
std::string GameDataConflict::GetHash() const {
    return Local->GetHash() + "_" + Cloud->GetHash();
}

// The callback gets a bare pointer borrowed from the conflict's shared pointers; this call passes
// on no ownership.
void GameDataConflict::Resolve() const {
    if (CurrentChoice == Choice::None) {
        OnChosen(nullptr);
    } else {
        OnChosen((CurrentChoice == Choice::Local ? Local : Cloud).get());
    }
}

void MobileSaveGameConflictResolver::RequestConflictResolve(const GameDataConflict& conflict) {
    bool isTaken = false;
    OnGamedataConflictResolveRequested.Raise(conflict, isTaken);
    // With no resolver enabled the flag stays false, and a conflict still at `Choice::None`
    // reports null, so the requester is not left waiting.
    if (!isTaken) {
        conflict.Resolve();
    }
}

void MobileSaveGameConflictResolver::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        _resolvedConflictHashes.clear();
    }
}

void MobileSaveGameConflictResolver::OnCreate() {
    _mobileSaveGameDisplayLocal->Clicked.Subscribe(this, [this] { Choose(Choice::Local); });
    _mobileSaveGameDisplayCloud->Clicked.Subscribe(this, [this] { Choose(Choice::Cloud); });
    Owner().SetActive(false);
}

void MobileSaveGameConflictResolver::OnEnable() {
    // `OnDisable` gives up the shown conflict but leaves the canvas as it was, so a chooser with
    // nothing behind it could reappear without this.
    _canvas->SetActive(false);
    OnGamedataConflictResolveRequested.Subscribe(this, &MobileSaveGameConflictResolver::Enqueue);
    CloudRefreshRequester::OnCloudRefreshRequested.Subscribe(this, [this] { _resolvedConflictHashes.clear(); });
}

void MobileSaveGameConflictResolver::Update() {
    if (_currentGameDataConflict && _applyButton->Clicked(true, true)) {
        Apply();
    }
    ShowNextIfDue();
}

void MobileSaveGameConflictResolver::OnDisable() {
    OnGamedataConflictResolveRequested.Unsubscribe(this);
    CloudRefreshRequester::OnCloudRefreshRequested.Unsubscribe(this);
    // Unanswered conflicts stay in the cloud, and come up again the next time their slot is opened.
    if (const std::optional<GameDataConflict> shown = std::exchange(_currentGameDataConflict, std::nullopt)) {
        shown->OnChosen(nullptr);
    }
    for (const GameDataConflict& waiting : std::exchange(_gameDataConflictQueue, {})) {
        waiting.OnChosen(nullptr);
    }
}

void MobileSaveGameConflictResolver::Enqueue(const GameDataConflict& conflict, bool& isTaken) {
    isTaken = true;
    _gameDataConflictQueue.push_back(conflict);
    ShowNextIfDue();
}

void MobileSaveGameConflictResolver::ShowNextIfDue() {
    // Loops because a conflict answered from memory leaves nothing on show, so the one behind it
    // can have its turn in the same call.
    while (!_currentGameDataConflict && !_gameDataConflictQueue.empty() && _startMenu->SaveSlotScreen->IsShown()) {
        GameDataConflict conflict = std::move(_gameDataConflictQueue.front());
        _gameDataConflictQueue.pop_front();
        const auto earlier = _resolvedConflictHashes.find(conflict.GetHash());
        if (earlier == _resolvedConflictHashes.end()) {
            Show(std::move(conflict));
            return;
        }
        Engine::Log::Info("MobileSaveGameConflictResolver: ResolveConflict: Conflict already resolved, return early");
        // Replays the remembered choice through this conflict's own callback, so the run handed
        // over is this request's object, not the earlier one's.
        conflict.CurrentChoice = earlier->second;
        conflict.Resolve();
    }
}

void MobileSaveGameConflictResolver::Show(GameDataConflict conflict) {
    const int slot = conflict.Local->SaveSlot;
    _canvas->SetActive(true);
    _mobileSaveGameDisplayLocal->SetDescription(conflict.Local, conflict.LocalModifiedTime, slot, false);
    _mobileSaveGameDisplayCloud->SetDescription(conflict.Cloud, conflict.CloudModifiedTime, slot, true);
    _slotNrDisplay->SetText(
        Utils::LocaHelper::GetTranslation("StartMenu/SaveSlot", {{"Slotnumber", std::to_string(slot)}}));
    // Must come after the cards have read the conflict, which is moved from here, and before
    // `Choose`, which does nothing while no conflict is current.
    _currentGameDataConflict = std::move(conflict);
    // Clears the selection left by the previous conflict and disables the apply button until a
    // card is picked.
    Choose(Choice::None);
    _animationTarget->SetLocalScale(Engine::Vec2(0.0f));
    Engine::Tweens::Scale(*_animationTarget, 1.0f, kOpeningSeconds).SetEase(Engine::EEase::InOutBack).UseRealTime();
}

void MobileSaveGameConflictResolver::Choose(Choice choice) {
    if (_currentGameDataConflict) {
        _currentGameDataConflict->CurrentChoice = choice;
        _mobileSaveGameDisplayLocal->SetIsSelected(choice == Choice::Local);
        _mobileSaveGameDisplayCloud->SetIsSelected(choice == Choice::Cloud);
        _applyButton->Interactable = choice != Choice::None;
    }
}

void MobileSaveGameConflictResolver::Apply() {
    const GameDataConflict conflict = std::move(_currentGameDataConflict).value();
    // Moving the value out leaves the optional engaged, so it needs the reset to count as empty.
    _currentGameDataConflict.reset();
    _canvas->SetActive(false);
    // The canvas is hidden and the answer stored before the callback runs: a request made from
    // inside it may show the next conflict at once, and hiding afterwards would cover that one.
    _resolvedConflictHashes[conflict.GetHash()] = conflict.CurrentChoice;
    conflict.Resolve();
}

}  // namespace Mobile
