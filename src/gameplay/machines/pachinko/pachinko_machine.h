#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "gameplay/items/item_types.h"
#include "gameplay/machines/arcade_machine.h"
#include "gameplay/machines/pachinko/pachinko_box.h"
#include "gameplay/machines/popup_guard.h"

namespace UI {
class BuyButton;
}

namespace Gameplay {

class PachinkoClaw;
class PachinkoItem;

/// Drops a prize through a field of pins, toward a bucket on the move. Each try costs; a hit ends the room.
class PachinkoMachine final : public ArcadeMachine {
    REFLECT(PachinkoMachine, ArcadeMachine);

    enum class EPachinkoState { WaitingForCoin = 0, MoveClaw = 1, BallDrop = 2, End = 3 };

    /// True as a paid turn begins; false at the drop and at the end of a turn.
    static inline Engine::Event<bool> OnMovementAllowed;
    Engine::Event<const std::shared_ptr<PickupItemData>&> OnRewardItemChanged;

    Engine::Ref<PachinkoItem> ItemTemplate;
    Engine::Ref<PachinkoClaw> ClawTemplate;
    Engine::Ref<UI::ExposedButton> LeftButton;
    Engine::Ref<UI::ExposedButton> RightButton;
    Engine::Ref<UI::ExposedButton> DropButton;
    Engine::Ref<UI::BuyButton> StartButton;
    Engine::Ref<UI::BuyButton> RerollButton;
    Engine::Ref<Engine::SceneObject> ClawButtonParent;  ///< Shown while the claw can be steered.

    std::shared_ptr<PickupItemData> CollectedItem;  ///< Null until the prize is won.
    Engine::Ref<PachinkoClaw> Claw;
    Engine::Ref<PachinkoItem> Item;
    Engine::Ref<Gameplay::PachinkoBox> PachinkoBox;
    EPachinkoState State = EPachinkoState::WaitingForCoin;

    void Init(const PachinkoBoxSetting* box);
    /// Ends when the player wins or leaves.
    Engine::Task PachinkoLoop();
    void CleanUp();
    const std::shared_ptr<PickupItemData>& RewardItem() const { return _rewardItem; }
    bool ClawMovementAllowed() const { return State == EPachinkoState::MoveClaw; }

    /// A turn, already paid for.
    void StartGame();
    /// Already paid for too. Offers something new for as long as there is anything.
    void RerollItem();
    void DropItem();
    void EndTurn(bool success);

private:
    void Update() override;
    void FixedUpdate() override;
    bool IsDropAskedByTouch();

    std::shared_ptr<PickupItemData> _rewardItem;
    ItemList _previousRewards;
    Engine::Random _itemRng{0};
    double _rerollCost = 0.0;
    float _dropTimer = 0.0f;
    PopupGuard _popupGuard;
    bool _ignoreFirstTouchRelease = false;
};

}  // namespace Gameplay
