#pragma once

#include "engine/core/event.h"
#include "gameplay/items/item_types.h"
#include "ui/services/service_screen.h"

namespace Gameplay {
class PhysicalRewardItem;
}

namespace UI {

class BigItemDisplay;
class ExposedButton;
class FortuneTellerChoiceUI;
class ItemDeckDisplay;
class ItemSelectionGroup;

/// The fortune teller, whose cards steer later rewards. It stays on screen behind the reward that it leads to.
class FortuneTellerUI final : public ServiceScreen {
    REFLECT(FortuneTellerUI, ServiceScreen);

public:
    /// Raised in every frame in which a card is selected.
    static inline Engine::Event<> OnItemPreviewChanged;
    static inline Engine::Event<> OnItemChosen;

    Engine::Ref<FortuneTellerChoiceUI> ChoiceUI;
    Engine::Ref<ExposedButton> FinishButton;
    Engine::Ref<ExposedButton> TakeButton;
    Engine::Ref<ItemDeckDisplay> FortuneCardList;
    Engine::Ref<ItemSelectionGroup> SelectionGroup;
    Engine::Ref<BigItemDisplay> ItemDisplay;
    Engine::Ref<Gameplay::PhysicalRewardItem> RewardItemDisplay;
    Engine::Ref<Engine::SceneObject> RewardItemSpawnPoint;
    Gameplay::ItemList AvailableFortuneCards;
    std::shared_ptr<Gameplay::PickupItemData> SelectedItem;
    std::shared_ptr<Gameplay::PickupItemData> BoughtItem;  ///< The room's reward; null until a card is taken.

    void Init();
    /// Lays out every card of the game, in an order of chance.
    void InitItems();
    void LeaveRoom() { FinishButtonClicked(); }
    void CleanUp();

protected:
    void OnDisable() override { _isInitialized = false; }
    void Close() override;

private:
    void Update() override;
    void FollowSelection();
    Engine::Task SpawnReward();

    bool _isInitialized = false;
    bool _hasSpawnedReward = false;
    Engine::Ref<Gameplay::PhysicalRewardItem> _spawnedItem;
};

}  // namespace UI
