/*
 * Shows one slice's prize, lights the slice up and gives the wheel its clicking sound. Init
 * settles the prize; from then on the picture's layer and the overlay follow from what is pointed
 * at and from the IsHighlighted flag that LuckyWheelBox sets.
 */
#include "gameplay/machines/lucky_wheel/lucky_wheel_slice.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/items/pickup_item_data.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/settings/game_configuration.h"
#include "platforms/audio/audio_settings.h"
#include "platforms/audio/audio_system.h"
#include "platforms/runtime.h"
#include "ui/hud/overviews/item_overlay_display.h"

namespace Gameplay {

using Platforms::Runtime;

FIELDS(LuckyWheelSlice) {
    FIELD(Renderer).Required();
    FIELD(BackgroundOverlay).Required();
    FIELD(NormalOverlayColor);
    FIELD(HighlightOverlayColor);
    FIELD(CheckPoint).Required();
    FIELD(PictureSize);
}

void LuckyWheelSlice::Init(const LuckyWheelSliceSetting& slice, Engine::Random& random) {
    BackgroundOverlay->Color = NormalOverlayColor;
    if (slice.Reward != ELuckyWheelReward::Item) {
        // RewardItem is not set here, and LuckyWheelBox pays nothing for a slice without one.
        Renderer->ShowFitted(slice.Symbol, PictureSize);
        return;
    }
    RewardItem = slice.Item.GetItem(random);
    Renderer->ShowFitted(RewardItem ? RewardItem->Setting->GetImage(&random) : nullptr, PictureSize);
}

void LuckyWheelSlice::Update() {
    constexpr int kOrderOnWheel = 5;
    constexpr int kOrderOverInterface = 2;
    const std::shared_ptr<PickupItemData>& pointedAt = UI::ItemOverlayDisplay::HighlightedItem;
    // The null test matters: with nothing pointed at, a slice without an item would otherwise
    // count as pointed at.
    const bool isPointedAt = pointedAt && pointedAt == RewardItem;
    Renderer->SortingLayer = isPointedAt ? "DungeonUI" : "BoxForeground";
    Renderer->SortingOrder = isPointedAt ? kOrderOverInterface : kOrderOnWheel;
    // Pointing takes precedence: while some item is pointed at, a leading slice stays lit only if
    // it holds that item.
    BackgroundOverlay->Color =
        isPointedAt || (!pointedAt && IsHighlighted) ? HighlightOverlayColor : NormalOverlayColor;
}

void LuckyWheelSlice::OnPointerEnter(const Engine::PointerEvent&) {
    if (RewardItem) {
        _isHovered = true;
        Runtime::Instance->MouseToolTip->Show(*RewardItem);
    }
}

void LuckyWheelSlice::OnPointerExit(const Engine::PointerEvent&) {
    // OnDisable also lands here, and the flag keeps it from hiding a tooltip that this slice did
    // not show.
    if (std::exchange(_isHovered, false) && Runtime::Instance->MouseToolTip) {
        Runtime::Instance->MouseToolTip->Hide();
    }
}

FIELDS(LuckyWheelPeg) {}

void LuckyWheelPeg::OnCollisionEnter(const Engine::Collision&) {
    constexpr double kSecondsBetweenClicks = 0.25;
    // After a click at 1.0 seconds, a hit at 1.2 is silent and one at 1.3 clicks again.
    if (Engine::Time::Now() - _lastSoundTime > kSecondsBetweenClicks) {
        _lastSoundTime = Engine::Time::Now();
        Platforms::AudioSystem::PlaySoundEffect(Runtime::Configuration->AudioSettings->LuckyWheelSpinClick);
    }
}

}  // namespace Gameplay
