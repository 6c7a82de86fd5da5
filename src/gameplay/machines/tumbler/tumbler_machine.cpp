/*
 * Runs a drum that tips out the perks on offer. Init builds the box and stores the candidates, and
 * must come before TumblerLoop, which drops them in one by one and then waits for the end. The
 * state moves from Spawning to WaitingForCoin, by the start button to Tumblering, and to End once
 * enough perks are out. Update fits the buttons and label to that state, while FixedUpdate turns
 * the drum, collects what reaches the exit and finally lets it run down.
 */
#include "gameplay/machines/tumbler/tumbler_machine.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "gameplay/machines/claw_machine/physical_reward_item.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/runtime.h"
#include "ui/widgets/exposed_button.h"

namespace Gameplay {
namespace {

constexpr float kSpawnInterval = 0.1f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kAcceleration = 20.0f;  // Degrees a second, each second.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

FIELDS(TumblerBox) {
    FIELD(RotationAnchor).Required();
    FIELD(SpawnPoint).Required();
    FIELD(ExitTrigger).Required();
    FIELD(Hatch).Required();
}

FIELDS(TumblerBoxSetting) {
    FIELD(Template).Required();
    FIELD(RotationSpeed);
}

Engine::Ref<TumblerBox> TumblerBoxSetting::CreateBox(const Engine::Component& machine) const {
    const Engine::Ref<TumblerBox> box = Engine::Instantiate(Template, &machine.Owner());
    // The box keeps a plain pointer to this asset and FixedUpdate reads the speed through it, so
    // the asset must outlive the box.
    box->Setting = this;
    return box;
}

FIELDS(TumblerMachine) {
    FIELD(ItemTemplate).Required();
    FIELD(ItemLabel).Required();
    FIELD(StartButton).Required();
}

void TumblerMachine::Init(const TumblerBoxSetting* box, ItemList rewards, int rewardCount) {
    // Clears away the last round's box and sound before a new box replaces the reference to the
    // old one.
    CleanUp();
    SetUp();
    TumblerBox = box->CreateBox(*this);
    _rewards = std::move(rewards);
    // Late in a run there can be fewer perks left than choices; the drum would wait for the rest for ever.
    _rewardCount = std::min(rewardCount, static_cast<int>(_rewards.size()));
    _outputItems.clear();
    _currentRotation = _rotationSpeed = 0.0f;
    _state = ETumblerState::Spawning;
}

void TumblerMachine::CleanUp() {
    TearDown();
    if (TumblerBox) {
        Engine::Destroy(TumblerBox->Owner());
    }
    _soundLoop.Stop();
}

Engine::Task TumblerMachine::TumblerLoop() {
    Begin();
    // Walks over a copy, so that a change to _rewards during the waits cannot upset the loop.
    for (const std::shared_ptr<PickupItemData>& perk : ItemList(_rewards)) {
        PhysicalRewardItem::Spawn(ItemTemplate, *TumblerBox, TumblerBox->SpawnPoint->Position(), perk);
        co_await Engine::Seconds(kSpawnInterval);
    }
    co_await Engine::Seconds(kSettleSeconds);
    _state = ETumblerState::WaitingForCoin;
    co_await WaitUntilFinished();
    _soundLoop.Stop();
}

void TumblerMachine::Update() {
    ShowWhilePlaying(*StartButton, _state == ETumblerState::WaitingForCoin);
    // This and the label's test below rely on the order of the values in ETumblerState.
    UpdateLeaveButton(_state >= ETumblerState::WaitingForCoin);
    ItemLabel->Owner().SetActive(_state >= ETumblerState::Tumblering);
    ItemLabel->SetText(fmt::format("{}/{}", _outputItems.size(), _rewardCount));
    if (StartButton->Clicked()) {
        StartButtonClicked();
    }
}

void TumblerMachine::FixedUpdate() {
    if (IsPlaying() && _state == ETumblerState::Tumblering) {
        // The speed is exactly zero only before the first turn, given a nonzero RotationSpeed, so
        // the sound starts once.
        if (_rotationSpeed == 0.0f) {
            _soundLoop.Start(Platforms::Runtime::Configuration->AudioSettings->TumblerSoundLoop, Owner().Position());
        }
        Turn(TumblerBox->Setting->RotationSpeed);
        CountItemsAtExit();
    }
    // Tested separately rather than as an else, so the drum begins to slow in the very step that
    // ends the count.
    if (IsPlaying() && _state == ETumblerState::End) {
        Turn(0.0f);
        // From 60 degrees a second, at 20 less each second, this is reached after about 2.95
        // seconds.
        if (_rotationSpeed < kRestingSpeed) {
            Finish();
        }
    }
}

void TumblerMachine::Turn(float targetSpeed) {
    _rotationSpeed = Engine::MoveTowards(_rotationSpeed, targetSpeed, kAcceleration * Engine::kPhysicsStep);
    _currentRotation += _rotationSpeed * Engine::kPhysicsStep;
    TumblerBox->RotationAnchor->RotateTo(_currentRotation);
}

void TumblerMachine::CountItemsAtExit() {
    for (const Engine::Collider* collider : TumblerBox->ExitTrigger->Overlap()) {
        const auto* item = collider->Owner().Get<PhysicalRewardItem>();
        // A perk can lie in the trigger for many steps, so its data is looked up first and counted
        // once. Colliders without a reward item are passed over.
        if (item && std::ssize(_outputItems) < _rewardCount && std::ranges::count(_outputItems, item->Data) == 0) {
            _outputItems.push_back(item->Data);
        }
    }
    // With a reward count of zero this holds on the first step, so an empty drum ends too.
    if (std::ssize(_outputItems) >= _rewardCount) {
        _state = ETumblerState::End;
        TumblerBox->Hatch->SetActive(true);
    }
}

ItemList TumblerMachine::GetRewardItems() const {
    ItemList offer = _outputItems;
    // If two of three perks came out, one candidate is added. The limit set in Init keeps this
    // range inside _rewards.
    offer.insert(offer.end(), _rewards.begin(), _rewards.begin() + (_rewardCount - std::ssize(_outputItems)));
    return offer;
}

}  // namespace Gameplay
