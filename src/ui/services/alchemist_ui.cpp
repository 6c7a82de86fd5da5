/*
 * Previews and sells a change of an item's material. A newly chosen item or material refreshes the
 * cards for before and after; a successful purchase uses up a coupon, if there is one, and then
 * exchanges the item. Init has to run at each opening, since it counts the coupons and sets the
 * cost that ShowPrice reads. The button and the chooser are listened to only while the screen is
 * enabled.
 */
#include "ui/services/alchemist_ui.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/run/game.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/items/big_item_display.h"
#include "ui/services/material_chooser.h"
#include "ui/widgets/buy_button.h"

namespace UI {

using Platforms::Runtime;

FIELDS(AlchemistUI) {
    FIELD(TransmutePreviewParent).Required();
    FIELD(MaterialChooser).Required();
    FIELD(TransmuteButton).Required();
}

void AlchemistUI::Init() {
    Open({});
    _transmuteCoupons = CountCoupons(Gameplay::ESpecialPerkEffect::AlchemistCoupon);
    _transmuteCost = Gameplay::Game::Instance->CalculateTransmuteCost();
    ShowPrice();
    MaterialChooser->Init(Runtime::Configuration->ItemMaterials, nullptr);
}

void AlchemistUI::OnEnable() {
    WorkbenchScreen::OnEnable();
    TransmuteButton->OnBuySuccessful.Subscribe(this, &AlchemistUI::TransmuteButtonClicked);
    MaterialChooser->OnMaterialChanged.Subscribe(this, [this](auto /*material*/) { MaterialChanged(); });
}

void AlchemistUI::OnDisable() {
    TransmuteButton->OnBuySuccessful.Unsubscribe(this);
    MaterialChooser->OnMaterialChanged.Unsubscribe(this);
}

void AlchemistUI::OnItemChosen() {
    // A copy, because the erase below must not touch the configuration's own list. The material
    // that the item already has is not on offer.
    std::vector<const Gameplay::ItemMaterialSetting*> others = Runtime::Configuration->ItemMaterials;
    std::erase(others, ChosenItem()->Material);
    MaterialChooser->Init(std::move(others), MaterialChooser->GetSelectedMaterial());
    InitTransmutePreview();
}

void AlchemistUI::InitTransmutePreview() const {
    const Item item = ChosenItem();
    if (!item) {
        return;
    }
    // The preview changes the material of a duplicate, so the chosen item stays as it is until the
    // purchase.
    const Item transmuted = item->CreateDuplicate();
    transmuted->Material = MaterialChooser->GetSelectedMaterial();
    BeforeItem->Init(item);
    AfterItem->Init(transmuted);
    OnPreviewChanged.Raise();
}

void AlchemistUI::MaterialChanged() const {
    OnMaterialPreviewChanged.Raise();
    InitTransmutePreview();
}

void AlchemistUI::TransmuteButtonClicked() {
    if (!ChosenItem()) {
        return;
    }
    // With 2 coupons the first two purchases are free and the third costs _transmuteCost. The
    // lower bound keeps paid purchases from taking the count below 0.
    _transmuteCoupons = std::max(0, _transmuteCoupons - 1);
    ShowPrice();
    Exchange(OnItemChanged);
    Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->TransmuteSound);
    CheckTransmuterUnlock();
}

void AlchemistUI::ShowPrice() const {
    TransmuteButton->Init(Runtime::Configuration->MainCurrency, _transmuteCoupons > 0 ? 0.0 : _transmuteCost);
}

}  // namespace UI
