/*
 * Fills a card with an item's picture, texts, background and optional lists, then shows, hides and
 * animates it. `Init` does the filling and raises a fill counter, by which the running shine task
 * learns that the card has moved on to another item. `Show` only records the wish when `ShowTimer`
 * is set, and `Update` carries it out after a delay; otherwise it switches the object directly.
 * The shine task lives from enable to disable and touches only the background's material.
 */
#include "ui/items/big_item_display.h"

#include "engine/assets/fields.h"
#include "engine/assets/localization.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/abilities/item_effects/update_item_effect_color.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/runtime.h"
#include "ui/items/item_display.h"
#include "ui/items/item_property_list_display.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/exposed_button.h"

namespace UI {
namespace {

using Engine::Time::RealDelta;
using Gameplay::EItemRarity;
using Gameplay::EPickupItemType;

constexpr Engine::Color kShineColor{0.1698113f, 0.1698113f, 0.1698113f, 1.0f};
constexpr float kSweepSpeed = 0.75f;
constexpr float kShineFadeSpeed = 10.0f;
constexpr int kShortestPause = 5;
constexpr int kLongestPause = 9;

const Engine::Sprite* BackgroundFor(EPickupItemType type) {
    const Gameplay::GameConfiguration& configuration = *Platforms::Runtime::Configuration;
    switch (type) {
        case EPickupItemType::Perk:
            return configuration.PerkBackground;
        case EPickupItemType::LuckyPaw:
            return configuration.LuckyPawBackground;
        case EPickupItemType::FortuneCard:
            return configuration.FortuneCardBackground;
        default:
            return configuration.ItemBackground;
    }
}

}  // namespace

FIELDS(BigItemDisplay) {
    FIELD(Image).Required();
    FIELD(Canvas);
    FIELD(NameLabel).Required();
    FIELD(DescriptionLabel).Required();
    FIELD(RareDisplay);
    FIELD(ItemPropertyList);
    FIELD(TagList);
    FIELD(NormalMaterial);
    FIELD(RareMaterial);
    FIELD(EpicMaterial);
    FIELD(ShowDetailsButtonActive);
    FIELD(ShowDetailsButton);
    FIELD(ShowDetailsButtonAlwaysHidden);
    FIELD(ShowTimer);
    FIELD(FadeTime);
    FIELD(AppearTimer);
    FIELD(DisappearTimer);
}

void BigItemDisplay::Init(std::shared_ptr<Gameplay::PickupItemData> item, bool hideUpgradeDescription, bool scaleUp,
                          bool showTags) {
    Item = std::move(item);
    // Tells a sweep in progress to stop, and ends the pause after it.
    ++_fillCount;
    if (RareDisplay) {
        ShowBackground();
    }
    if (ItemPropertyList) {
        ItemPropertyList->Init(*Item);
    }
    if (TagList) {
        // Switched off as well as on, so that a refilled card does not keep the tags of its
        // previous item.
        TagList->Owner().SetActive(showTags);
        if (showTags) {
            TagList->Init(*Item);
        }
    }
    ShowPicture(scaleUp);
    NameLabel->Color = Item->GetTextColor();
    NameLabel->SetText(Item->GetName());
    // The description is withheld only if the caller asks for it, the item has been upgraded and
    // its setting hides it; otherwise the real text appears.
    const bool isSecret = hideUpgradeDescription && Item->HasBeenUpgraded && Item->Setting->HideDescription;
    DescriptionLabel->SetText(isSecret ? Engine::Localization::Translate("Items/HiddenDescription")
                                       : Item->GetDescription());
}

void BigItemDisplay::Show(bool show) {
    // Repeating the current state returns here, so it does not restart the delay.
    if (std::exchange(_isShown, show) == show) {
        return;
    }
    _changeTime = Engine::Time::Now();
    _hasChanged = true;
    if (!ShowTimer) {
        Owner().SetActive(show);
    }
}

void BigItemDisplay::OnCreate() {
    // Without `ShowTimer` the card counts as shown from the start, so a first `Show(true)` changes
    // nothing. With it, the card starts transparent and needs `Canvas`, which is otherwise
    // optional.
    _isShown = !ShowTimer;
    if (ShowTimer) {
        Canvas->Alpha = 0.0f;
    }
}

void BigItemDisplay::OnEnable() {
    _shine = StartTask(Shine());
}

void BigItemDisplay::Update() {
    if (ShowTimer) {
        UpdateFade();
    }
    if (ShowDetailsButton) {
        UpdateDetailsButton();
    }
}

void BigItemDisplay::UpdateFade() {
    // Each change restarts the delay. A card shown and then hidden 0.05 seconds later waits out
    // `DisappearTimer` from the second call, and the fade in never starts.
    if (!_hasChanged || Engine::Time::Now() - _changeTime < (_isShown ? AppearTimer : DisappearTimer)) {
        return;
    }
    _hasChanged = false;
    // A fade that is still running would go on writing the alpha against the new one.
    _fade.Kill();
    const float alpha = _isShown ? 1.0f : 0.0f;
    // While the game's time stands still the alpha jumps to its target instead of relying on a
    // tween.
    if (Engine::Time::Scale() == 0.0f) {
        Canvas->Alpha = alpha;
    } else {
        _fade = Engine::Tweens::Field(*Canvas, Canvas->Alpha, alpha, FadeTime);
    }
}

void BigItemDisplay::UpdateDetailsButton() const {
    ShowDetailsButton->Owner().SetActive(ShowDetailsButtonActive && !ShowDetailsButtonAlwaysHidden);
    if (ShowDetailsButton->Clicked() && !AreItemDetailsShown()) {
        ShowItemDetails(Item, true);
    }
}

void BigItemDisplay::ShowBackground() {
    const EItemRarity rarity = Item->Setting->Rarity;
    RareDisplay->SetSprite(BackgroundFor(Item->Setting->Type));
    RareDisplay->Material = NormalMaterial;
    if (rarity >= EItemRarity::Rare) {
        RareDisplay->Material = rarity == EItemRarity::Rare ? RareMaterial : EpicMaterial;
    }
    // These follow the choice of material, since assigning a material afterwards would replace
    // them. Black and 1 are also the values from which a sweep sets out.
    RareDisplay->Material.ShineColor = Engine::kBlack;
    RareDisplay->Material.ShineLocation = 1.0f;
}

void BigItemDisplay::ShowPicture(bool scaleUp) {
    Engine::RectTransform& rect = Image->Transform();
    // The frame is measured once, at the first fill, because `SetNativeSize` below may overwrite
    // the size that later fills need. A size of zero means not measured yet.
    if (_pictureFrame == Engine::Vec2(0.0f)) {
        _pictureFrame = rect.Size();
    }
    ShowItemPicture(*Image, *Item);
    const EPickupItemType type = Item->Setting->Type;
    Image->PreserveAspect = scaleUp || type == EPickupItemType::Skin || type == EPickupItemType::FortuneCard;

    // Whatever its size and pivot, the picture stays in the middle of its frame.
    const Engine::Vec2 center = rect.AnchoredPosition() + rect.LocalRect().Center();
    if (Image->PreserveAspect && Image->Sprite()) {
        rect.SetSize(_pictureFrame);
        rect.SetPivot(Image->Sprite()->Pivot());
    } else {
        // Also taken when there is no sprite, which has no pivot to read.
        Image->SetNativeSize();
    }
    rect.SetAnchoredPosition(center - rect.LocalRect().Center());
    Owner().GetOrAdd<Gameplay::UpdateItemEffectColor>().Init(Item, Image, true);
}

Engine::Task BigItemDisplay::Shine() {
    while (true) {
        co_await Engine::Until([this] { return RareDisplay && Item && Item->Setting->Rarity >= EItemRarity::Rare; });
        // Taken before the sweep, so that a refill during the sweep also cuts the pause short and
        // the new item is considered at once.
        const int fill = _fillCount;
        co_await SweepShine();
        // The pause is 5 seconds or more of real time, so it passes at the same pace when the game
        // is slowed or paused.
        const double end = Engine::Time::RealNow() + Engine::Random::Shared().Next(kShortestPause, kLongestPause + 1);
        co_await Engine::Until([this, fill, end] { return _fillCount != fill || Engine::Time::RealNow() >= end; });
    }
}

Engine::Task BigItemDisplay::SweepShine() {
    // Once the card shows another item, the sweep must leave that one's material alone.
    const int fill = _fillCount;
    RareDisplay->Material.ShineColor = kShineColor;
    // At 0.75 per second the way from 1 to 0 takes about 1.3 seconds. Clamping to 0 lets the last
    // step land exactly on the end.
    for (float location = 1.0f; location > 0.0f && fill == _fillCount;) {
        location = std::max(location - kSweepSpeed * RealDelta(), 0.0f);
        RareDisplay->Material.ShineLocation = location;
        co_await Engine::NextFrame();
    }
    // Once the sweep is across, its color sinks to black in about a tenth of a second.
    for (float blend = 0.0f; blend < 1.0f && fill == _fillCount;) {
        blend += kShineFadeSpeed * RealDelta();
        RareDisplay->Material.ShineColor = Engine::Lerp(kShineColor, Engine::kBlack, blend);
        co_await Engine::NextFrame();
    }
}

}  // namespace UI
