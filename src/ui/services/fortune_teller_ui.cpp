/*
 * Offers a shuffled spread of fortune cards, one of which can be taken before the room ends. Init
 * deals the cards and sets _isInitialized, without which Update does nothing; Update also stands
 * still while the choice panel is open. In each pass it first copies the group's selection into
 * SelectedItem and then reads the buttons, which depend on it. Taking a card spawns the reward and
 * leaves the room after a pause.
 */
#include "ui/services/fortune_teller_ui.h"

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/machines/claw_machine/physical_reward_item.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/items/item_deck_display.h"
#include "ui/items/item_selection_group.h"
#include "ui/services/fortune_teller_choice_ui.h"
#include "ui/widgets/exposed_button.h"
#include "utils/array_utils.h"

namespace UI {
namespace {

using Platforms::Runtime;

// How long the reward can be seen before the room is left.
constexpr float kFarewellSeconds = 2.0f;

}  // namespace

FIELDS(FortuneTellerUI) {
    FIELD(ChoiceUI).Required();
    FIELD(FinishButton).Required();
    FIELD(TakeButton).Required();
    FIELD(FortuneCardList).Required();
    FIELD(SelectionGroup).Required();
    FIELD(ItemDisplay).Required();
    FIELD(RewardItemDisplay).Required();
    FIELD(RewardItemSpawnPoint).Required();
}

void FortuneTellerUI::Init() {
    // Comes first, since a reward spawned on an earlier visit may still be there.
    CleanUp();
    ChoiceUI->Owner().SetActive(false);
    ItemDisplay->Owner().SetActive(false);
    TakeButton->Interactable = false;
    FortuneCardList->IsSelected = false;
    Open();
    if (!Gameplay::Game::Instance->Data->MadeFortuneTokenDecision) {
        // Activated before its Init, which clears the mark that OnEnable sets.
        ChoiceUI->Owner().SetActive(true);
        ChoiceUI->Init(this);
    }
    // The cards are dealt even if the question is still open, and lie there untouched until the
    // panel is hidden.
    InitItems();
    _hasSpawnedReward = false;
    _isInitialized = true;
}

void FortuneTellerUI::InitItems() {
    AvailableFortuneCards.clear();
    for (const Gameplay::PickupItemSetting* item : Runtime::Configuration->Items) {
        // Cards marked DontDrop are never on offer. The others all are, each with newly generated
        // data.
        if (item->Type == Gameplay::EPickupItemType::FortuneCard && !item->DontDrop) {
            AvailableFortuneCards.push_back(item->GenerateData());
        }
    }
    Engine::Random random = Engine::Random::Unseeded();
    Utils::ArrayUtils::Shuffle(AvailableFortuneCards, random);
    FortuneCardList->Init(AvailableFortuneCards);
}

void FortuneTellerUI::CleanUp() {
    _isInitialized = false;
    SelectedItem.reset();
    BoughtItem.reset();
    if (_spawnedItem) {
        Engine::Destroy(_spawnedItem->Owner());
    }
}

void FortuneTellerUI::Close() {
    // The cards stay in view while the room ends, but whoever has declined or left may not take one any more.
    _isInitialized = false;
    ChoiceUI->Owner().SetActive(false);
}

void FortuneTellerUI::Update() {
    if (!_isInitialized || ChoiceUI->Owner().IsActiveInHierarchy()) {
        return;
    }
    // TrackFocus stands first so that it is called in every pass, even with the mouse, when the
    // list is not marked as selected.
    FortuneCardList->IsSelected = TrackFocus() && Runtime::CurrentControlScheme != Platforms::EControlScheme::Mouse;
    FollowSelection();
    // Taking another card during the farewell swaps the reward; taking none must not throw it away.
    TakeButton->Interactable = SelectedItem != nullptr;
    // Once a reward is out, SpawnReward leaves the room by itself, so finishing by hand is no
    // longer possible.
    FinishButton->Interactable = !_hasSpawnedReward;
    if (TakeButton->Clicked() && SelectedItem) {
        BoughtItem = SelectedItem;
        StartTask(SpawnReward());
    }
    if (FinishButton->Clicked()) {
        FinishButtonClicked();
    }
}

void FortuneTellerUI::FollowSelection() {
    const UI::ItemDisplay* cell = SelectionGroup->SelectedItem;
    // A single step stores the new selection and yields the old one; with no cell selected, the
    // new one is null.
    const std::shared_ptr<Gameplay::PickupItemData> previous = std::exchange(SelectedItem, cell ? cell->Item : nullptr);
    ItemDisplay->Owner().SetActive(SelectedItem != nullptr);
    if (!SelectedItem) {
        return;
    }
    // The card is set up again only when the selection changes, whereas the event below is raised
    // in every pass that has a selection.
    if (SelectedItem != previous) {
        ItemDisplay->Init(SelectedItem);
    }
    OnItemPreviewChanged.Raise();
}

Engine::Task FortuneTellerUI::SpawnReward() {
    // Only the first take gets past this. If card A is taken and then B during the pause,
    // BoughtItem has become B in Update, but no second reward appears and the pause does not start
    // over.
    if (std::exchange(_hasSpawnedReward, true)) {
        co_return;
    }
    OnItemChosen.Raise();
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->SlotMachineSmallPriceSound);
    _spawnedItem =
        Engine::Instantiate(RewardItemDisplay, RewardItemSpawnPoint->Position(), 0.0f, RewardItemSpawnPoint.Get());
    _spawnedItem->Init(Runtime::Instance->MouseToolTip, this, SelectedItem);
    co_await Engine::Seconds(kFarewellSeconds);
    LeaveRoom();
}

}  // namespace UI
