/*
 * Draws an offer of items or perks, turns it into a row of cards and waits for the player to take,
 * reroll or skip. Init stores the terms and builds the first row through InitItems, which OnReroll
 * runs again after a successful purchase. The cards themselves hold the picks: CanPick limits them
 * and PickedItems collects them. Update turns clicks into a finished state and raises the static
 * events. CleanUp resets that state, so a new row starts undecided.
 */
#include "ui/tabs/item_reward_selection_tab.h"

#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/run/game_data.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/popups/shared_popups.h"
#include "ui/tabs/item_reward_display.h"
#include "ui/widgets/buy_button.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

using Gameplay::EItemRarity;
using Gameplay::ERewardType;
using Gameplay::ESpecialPerkEffect;
using Gameplay::Game;
using Platforms::EControlScheme;
using Platforms::Runtime;

constexpr int kOfferSize = 3;
constexpr float kEpicSoundDelay = 0.5f;

}  // namespace

FIELDS(ItemRewardSelectionTab) {
    FIELD(ItemRewardTemplate).Required();
    FIELD(RewardListParent).Required();
    FIELD(TitleText).Required();
    FIELD(SkipButton).Required();
    FIELD(RerollButton).Required();
    FIELD(TakeButton).Required();
    FIELD(TakeButtonText).Required();
}

void ItemRewardSelectionTab::Init(ERewardType rewardType, int pickCount, double rerollCost, Engine::Random& random,
                                  Gameplay::ItemList specificItems) {
    _rewardType = rewardType;
    _pickCount = pickCount;
    _random = &random;
    _specificItems = std::move(specificItems);
    // Kept before scaling, so that OnReroll doubles the base and RerollPrice scales the result
    // afresh.
    _unscaledRerollCost = rerollCost;
    // One free reroll for each coupon perk held; this must be known before RerollPrice is called
    // below.
    _freeRerolls = static_cast<int>(Game::GetAllSpecialPerks(ESpecialPerkEffect::RerollCoupon).size());

    // A fixed offer has nothing to reroll: DrawOffer would return the same items again.
    RerollButton->Owner().SetActive(rewardType != ERewardType::SpecificItem &&
                                    !Game::HasSpecialPerk(ESpecialPerkEffect::NoRerolls));
    RerollButton->Init(Runtime::Configuration->MainCurrency, RerollPrice());
    ShowTexts();
    InitItems(false);
}

bool ItemRewardSelectionTab::CanPick() {
    // With a limit of one, clearing the old pick first leaves zero picked, so the check below
    // passes and the new card replaces the old. With a limit of two, a third card is refused until
    // one is unpicked.
    if (_pickCount == 1) {
        for (ItemRewardDisplay* card : _rewardButtonList) {
            card->IsPicked = false;
        }
    }
    return std::ssize(PickedItems()) < _pickCount;
}

void ItemRewardSelectionTab::CleanUp() {
    // Leaves Items alone; only the choice, the cards and their scene objects go.
    Skipped = ItemsSelected = _takeButtonActive = false;
    ChosenItems.clear();
    _rewardButtonList.clear();
    Utils::ExtensionMethods::DestroyAllChildren(*RewardListParent);
}

void ItemRewardSelectionTab::OnLayerSelected() {
    // The flag is used up before the early return, so a keyboard user gets no selection on the
    // first call after enabling but does on the next one. A gamepad selects a card on the first
    // call too, and a mouse never does.
    const bool isFirstTime = std::exchange(_justBecameActive, false);
    const EControlScheme scheme = Runtime::CurrentControlScheme;
    if (scheme == EControlScheme::Mouse || (scheme == EControlScheme::Keyboard && isFirstTime)) {
        return;
    }
    // A card that already has the selection keeps it, rather than the focus jumping back to the
    // first.
    if (!_rewardButtonList.empty() && std::ranges::none_of(_rewardButtonList, &Engine::Selectable::HasSelection)) {
        _rewardButtonList.front()->Select();
    }
}

void ItemRewardSelectionTab::OnEnable() {
    RerollButton->OnBuySuccessful.Subscribe(this, &ItemRewardSelectionTab::OnReroll);
    _justBecameActive = true;
    if (Runtime::CurrentControlScheme == EControlScheme::Gamepad) {
        OnLayerSelected();
    }
}

void ItemRewardSelectionTab::OnDisable() {
    RerollButton->OnBuySuccessful.Unsubscribe(this);
}

void ItemRewardSelectionTab::Update() {
    // Taken before the clicks are handled, so a choice made further down does not show in it.
    const bool isLocked = AreItemDetailsShown() || HasFinished();
    const bool canTake = !PickedItems().empty();
    SkipButton->Interactable = !isLocked;
    TakeButton->Interactable = canTake && !isLocked;

    if (SkipButton->Clicked() && !isLocked) {
        Skipped = true;
        OnChoiceMade.Raise(false);
    }
    if (TakeButton->Clicked() && TakeButton->Interactable && !Skipped) {
        // Filled before the event is raised, so that listeners can read the chosen items from the
        // tab.
        ChosenItems = PickedItems();
        ItemsSelected = true;
        OnChoiceMade.Raise(true);
    }
    // A reroll in the frame of the choice would wipe it.
    RerollButton->Locked = isLocked || HasFinished();
    // Stores the new state and compares it with the old one, so the event is raised on a change
    // and not in each frame.
    if (std::exchange(_takeButtonActive, canTake) != canTake) {
        OnSelectionChanged.Raise(canTake);
    }
}

void ItemRewardSelectionTab::ShowTexts() const {
    if (_pickCount == 1) {
        TitleText->SetKey("MainScene/RewardScreen/TitleOneItem");
        TakeButtonText->SetKey("MainScene/RewardScreen/ButtonOneItem");
    } else {
        TitleText->SetText(Utils::LocaHelper::GetTranslation("MainScene/RewardScreen/TitleMultipleItems",
                                                             {{"Count", std::to_string(_pickCount)}}));
        TakeButtonText->SetKey("MainScene/RewardScreen/ButtonMultipleItems");
    }
}

void ItemRewardSelectionTab::InitItems(bool reroll) {
    // Must come before the assignment is complete and before CleanUp: on a reroll, DrawOffer still
    // reads the old Items as the previous offer.
    Items = DrawOffer(reroll);
    CleanUp();
    for (const auto& item : Items) {
        _rewardButtonList.push_back(Engine::Instantiate(ItemRewardTemplate, RewardListParent));
        _rewardButtonList.back()->Init(*this, item, _pickCount > 1);
    }
    // Played once for the whole offer, however many epic items it holds.
    if (std::ranges::any_of(Items, [](const auto& item) { return item->Setting->Rarity == EItemRarity::Epic; })) {
        Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->EpicItemSound, {},
                                                kEpicSoundDelay);
    }
    // An empty offer has no front card to select, and LinkNavigation would index into an empty
    // list.
    if (_rewardButtonList.empty()) {
        return;
    }
    LinkNavigation();
    if (Runtime::CurrentControlScheme == EControlScheme::Gamepad) {
        _rewardButtonList.front()->Select();
    }
}

Gameplay::ItemList ItemRewardSelectionTab::DrawOffer(bool reroll) const {
    if (_rewardType == ERewardType::SpecificItem) {
        return _specificItems;
    }
    const Gameplay::ItemList previous = reroll ? Items : Gameplay::ItemList();
    // The first offer passes no generator; only rerolls draw from the one given to Init.
    Engine::Random* random = reroll ? _random : nullptr;
    if (_rewardType == ERewardType::RandomPerk) {
        return Game::Instance->GetRandomPerkRewards(kOfferSize, previous, random);
    }
    const EItemRarity rarity = _rewardType == ERewardType::RandomRareItem ? EItemRarity::Rare : EItemRarity::Normal;
    return Game::Instance->GetRandomItemRewards(kOfferSize, previous, random, false, rarity);
}

void ItemRewardSelectionTab::LinkNavigation() const {
    const std::size_t count = _rewardButtonList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Navigation& navigation = _rewardButtonList[i]->Navigation;
        navigation.Mode = Engine::ENavigation::Explicit;
        // Left and right wrap around. With three cards, right of card 2 is (2 + 1) % 3 = 0 and
        // left of card 0 is (0 + 3 - 1) % 3 = 2. Adding count first keeps the unsigned index from
        // underflowing.
        navigation.Right = _rewardButtonList[(i + 1) % count];
        navigation.Left = _rewardButtonList[(i + count - 1) % count];
        navigation.Down = TakeButton;
    }
    TakeButton->Navigation.Mode = Engine::ENavigation::Explicit;
    // Up leads to the middle card: 3 / 2 = 1, the second of three.
    TakeButton->Navigation.Up = _rewardButtonList[count / 2];
}

// Runs after the purchase went through. Free rerolls are used up first and leave the base price
// alone. With one coupon and a base of 10, the first reroll is free, the second is priced from 10
// and the third from 20.
void ItemRewardSelectionTab::OnReroll() {
    if (_freeRerolls > 0) {
        --_freeRerolls;
    } else {
        _unscaledRerollCost *= 2.0;
    }
    InitItems(true);
    // Needs the counter and the base as changed above, as the button must now show the price of
    // the next reroll.
    RerollButton->UpdateCost(RerollPrice());
    Game::Instance->Data->Statistics.SetStat(Gameplay::EStatisticType::ItemsRerolled, 1.0);
}

double ItemRewardSelectionTab::RerollPrice() const {
    return _freeRerolls > 0 ? 0.0 : Game::Instance->CalculateRerollCost(_unscaledRerollCost);
}

// Collects in the order of the row, not in the order of picking.
Gameplay::ItemList ItemRewardSelectionTab::PickedItems() const {
    Gameplay::ItemList picked;
    for (const ItemRewardDisplay* card : _rewardButtonList) {
        if (card->IsPicked) {
            picked.push_back(card->ItemDisplay->Item);
        }
    }
    return picked;
}

}  // namespace UI
