/*
 * Shows the details of either an item or an enemy in one popup that fades in. Each `Init` clears
 * what the other one set, so `_item` and `_enemy` are not both in use, and switches the matching
 * displays on or off. The explanations are not filled there but by a later `Update`, which also
 * closes the popup when a button is released or a touch completes.
 */
#include "ui/popups/item_detail_popup.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_element.h"
#include "gameplay/enemies/enemy_setting.h"
#include "gameplay/items/pickup_item_data.h"
#include "mobile/input/touch_controller.h"
#include "platforms/input/input_action_ids.h"
#include "ui/items/big_item_display.h"
#include "ui/popups/tooltip_explanation_list.h"
#include "ui/view/animated_character.h"

namespace UI {
namespace {

constexpr float kFadeSeconds = 0.2f;

// Only releases count, so the popup stays up while a button is held down.
bool IsClosingButtonReleased() {
    using Engine::Input;
    using enum Platforms::InputActionIds;
    return Input::ActionUp(UISubmit) || Input::ActionUp(UICancel) || Input::ActionUp(ShowItemDetails) ||
           Input::MouseUp(Engine::EMouseButton::Left) || Input::MouseUp(Engine::EMouseButton::Right);
}

}  // namespace

FIELDS(ItemDetailPopup) {
    FIELD(ItemDisplay).Required();
    FIELD(UpgradedDisplay).Required();
    FIELD(Enemy).Required();
    FIELD(EnemyPlaceHolder).Required();
    FIELD(TooltipExplanation).Required();
    FIELD(FadeGroup).Required();
}

void ItemDetailPopup::Init(std::shared_ptr<Gameplay::PickupItemData> itemData, bool showUpgrade) {
    _item = std::move(itemData);
    _enemy = nullptr;
    _enemyDescription = nullptr;
    ShowPortrait(false);
    Show(true);
    ItemDisplay->Owner().SetActive(true);
    ItemDisplay->Init(_item);
    // The next form is generated only if the caller asked for it and the item has one; otherwise
    // the second display is hidden.
    const bool hasNextForm = showUpgrade && _item->CanBeUpgradedOrCrafted();
    UpgradedDisplay->Owner().SetActive(hasNextForm);
    if (hasNextForm) {
        UpgradedDisplay->Init(_item->GenerateUpdateOrCraftNextItem(), true);
    }
    // Hiding the list makes the next `Update` fill it for the new item, even if the popup was
    // already open with another.
    TooltipExplanation->Show(false);
}

void ItemDetailPopup::Init(const Gameplay::EnemySetting* enemy, Engine::Label* enemyDescription) {
    _item.reset();
    _enemy = enemy;
    _enemyDescription = enemyDescription;
    Show(true);
    ShowPortrait(true);
    // The placeholder reserves the width of the attack sprite, or of the default sprite if there
    // is none. An attack sprite 300 pixels wide gives a minimum width of 300 and leaves the height
    // unset.
    const Engine::Sprite* widestPose = enemy->GetAnimation(Gameplay::EAnimation::Attack).EnemySprite;
    EnemyPlaceHolder->SetMin(
        {(widestPose ? widestPose : enemy->DefaultSprite)->PixelSize().x, Engine::LayoutElement::kUnset});
    Enemy->Init(enemy);
    ItemDisplay->Owner().SetActive(false);
    UpgradedDisplay->Owner().SetActive(false);
    TooltipExplanation->Show(false);
}

void ItemDetailPopup::Show(bool show) {
    // The fade and the touch state start over only when the popup was hidden, so a new `Init` on
    // an open popup swaps the content without fading again.
    if (show && !IsShown()) {
        _pressedWhenActive = false;
        FadeGroup->Alpha = 0.0f;
        // The fade runs in real time, so it also finishes while the game's time stands still.
        Engine::Tweens::Field(*FadeGroup, FadeGroup->Alpha, 1.0f, kFadeSeconds).UseRealTime();
    }
    Owner().SetActive(show);
}

void ItemDetailPopup::Update() {
    if (IsClosingButtonReleased() || IsTouchComplete()) {
        Show(false);
    } else if (!TooltipExplanation->IsShown()) {
        FillExplanations();
    }
}

// Only a touch that began while the popup showed counts, since the one that opened it is still under way.
bool ItemDetailPopup::IsTouchComplete() {
    const Mobile::TouchController* touch = Mobile::TouchController::Instance;
    if (!touch) {
        return false;
    }
    // The flag stays set once a touch has begun, because the release usually comes in a later
    // frame.
    _pressedWhenActive |= touch->TouchStart();
    // If the finger that opened the popup lifts, the flag is still false and nothing closes. The
    // next tap sets the flag, and its release returns true.
    return _pressedWhenActive && (touch->PressUp() || touch->UiPressUp() || touch->SwipeRelease());
}

// `Update` calls this again each time until the list reports itself as shown, so it has to bear
// repetition.
void ItemDetailPopup::FillExplanations() const {
    if (_item) {
        TooltipExplanation->Init(_item, ItemDisplay->DescriptionLabel);
    } else if (_enemy) {
        TooltipExplanation->Init(_enemy, _enemyDescription);
        TooltipExplanation->Show(true);
    }
}

void ItemDetailPopup::ShowPortrait(bool show) const {
    EnemyPlaceHolder->Owner().SetActive(show);
    Enemy->Owner().SetActive(show);
}

}  // namespace UI
