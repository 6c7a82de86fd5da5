#pragma once

#include <vector>

#include "engine/core/event.h"
#include "gameplay/items/item_types.h"
#include "gameplay/run/reward_type.h"
#include "ui/tabs/tabbed_popup_window.h"

namespace Engine {
class Label;
class Random;
}  // namespace Engine

namespace UI {

class BuyButton;
class ItemRewardDisplay;

/// Offers a row of cards to take, reroll or skip.
class ItemRewardSelectionTab final : public TabbedPopupWindowContent {
    REFLECT(ItemRewardSelectionTab, TabbedPopupWindowContent);

    /// Whether there is something to take.
    static inline Engine::Event<bool> OnSelectionChanged;
    /// True when the cards were taken, false when skipped.
    static inline Engine::Event<bool> OnChoiceMade;

    Engine::Ref<ItemRewardDisplay> ItemRewardTemplate;
    Engine::Ref<Engine::SceneObject> RewardListParent;
    Gameplay::ItemList ChosenItems;
    Engine::Ref<Engine::Label> TitleText;
    Engine::Ref<ExposedButton> SkipButton;
    Engine::Ref<BuyButton> RerollButton;
    Engine::Ref<ExposedButton> TakeButton;
    Engine::Ref<Engine::Label> TakeButtonText;
    Gameplay::ItemList Items;  ///< On offer.
    bool Skipped = false;
    bool ItemsSelected = false;

    /// `random` serves the rerolls and must outlive the tab; the first offer comes from the room's seed.
    void Init(Gameplay::ERewardType rewardType, int pickCount, double rerollCost, Engine::Random& random,
              Gameplay::ItemList specificItems = {});
    /// Whether one more card may be picked. Where only one may, it unpicks the others to make room.
    bool CanPick();
    void CleanUp();
    const std::vector<Engine::Ref<ItemRewardDisplay>>& Cards() const { return _rewardButtonList; }
    int PickCount() const { return _pickCount; }

    bool HasFinished() const override { return ItemsSelected || Skipped; }
    void OnLayerSelected() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void ShowTexts() const;
    void InitItems(bool reroll);
    Gameplay::ItemList DrawOffer(bool reroll) const;
    void LinkNavigation() const;
    void OnReroll();
    double RerollPrice() const;
    Gameplay::ItemList PickedItems() const;

    std::vector<Engine::Ref<ItemRewardDisplay>> _rewardButtonList;
    Gameplay::ItemList _specificItems;
    Gameplay::ERewardType _rewardType = Gameplay::ERewardType::RandomItem;
    bool _justBecameActive = false;
    Engine::Random* _random = nullptr;
    int _pickCount = 1;
    int _freeRerolls = 0;
    double _unscaledRerollCost = 0.0;
    bool _takeButtonActive = false;
};

}  // namespace UI
