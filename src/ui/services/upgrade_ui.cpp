/*
 * Sells an upgrade of the item chosen in the deck. The base class reports each new choice,
 * whereupon InitUpgradePreview prices it and fills the before and after cards. A successful
 * purchase makes the base class exchange the two items and then updates coupons, achievements and
 * sound.
 */
#include "ui/services/upgrade_ui.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/achievements/achievement_system.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/widgets/buy_button.h"

namespace UI {
namespace {

using Gameplay::Game;
using Platforms::Runtime;

constexpr double kEpicPriceFactor = 2.0;

}  // namespace

FIELDS(UpgradeUI) {
    FIELD(UpgradePreviewParent).Required();
    FIELD(UpgradeButton).Required();
}

void UpgradeUI::Init() {
    // The filter decides which items count as chosen; for others the preview stays hidden.
    Open(&Gameplay::PickupItemData::CanBeUpgradedOrCrafted);
    _upgradeCoupons = CountCoupons(Gameplay::ESpecialPerkEffect::UpgradeCoupon);
    _upgradeCost = Game::Instance->CalculateUpgradeCost();
    ShowPrice();
}

void UpgradeUI::OnEnable() {
    // The base method must run too: it sets the flag that OnLayerSelected relies on.
    WorkbenchScreen::OnEnable();
    UpgradeButton->OnBuySuccessful.Subscribe(this, &UpgradeUI::UpgradeButtonClicked);
}

void UpgradeUI::OnDisable() {
    UpgradeButton->OnBuySuccessful.Unsubscribe(this);
}

void UpgradeUI::InitUpgradePreview() {
    const Item item = ChosenItem();
    const bool isEpic = item->Setting->Rarity == Gameplay::EItemRarity::Epic;
    // An epic item costs double: at a base cost of 50 it is 100.
    _upgradeCost = Game::Instance->CalculateUpgradeCost() * (isEpic ? kEpicPriceFactor : 1.0);
    ShowPrice();
    BeforeItem->Init(item);
    // The result is generated once, for the card. The purchase takes the item from there, so the
    // player gets what was shown.
    AfterItem->Init(item->GenerateUpdateOrCraftNextItem());
    OnPreviewChanged.Raise();
}

void UpgradeUI::UpgradeButtonClicked() {
    // Exchange clears the choice, so a second event before the next Update finds no item and
    // changes nothing.
    if (!ChosenItem()) {
        return;
    }
    // One coupon goes per purchase. When the last is used, ShowPrice puts the full price back on
    // the button at once.
    _upgradeCoupons = std::max(0, _upgradeCoupons - 1);
    ShowPrice();
    Exchange(OnItemUpgraded);
    Platforms::AchievementSystem::OnUpgradeItem(*AfterItem->Item);
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->UpgradeSound);
    // Has to follow Exchange, which writes the new deck into the run.
    CheckTinkerUnlock();
}

void UpgradeUI::ShowPrice() const {
    // A coupon only hides the cost; _upgradeCost keeps the real one for when the coupons run out.
    UpgradeButton->Init(Runtime::Configuration->MainCurrency, _upgradeCoupons > 0 ? 0.0 : _upgradeCost);
}

}  // namespace UI
