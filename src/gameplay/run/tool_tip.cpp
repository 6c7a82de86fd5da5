/*
 * Shows and hides a panel whose canvas alpha lags behind the requested state. Show and Hide record
 * the new state and the real time of the change; Update later turns them into an alpha, starting a
 * fade once AppearTimer has passed or clearing the panel without delay. While shown, a dynamic
 * panel is also moved beside the pointer on each Update.
 */
#include "gameplay/run/tool_tip.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/items/pickup_item_data.h"
#include "ui/items/item_property_list_display.h"

namespace Gameplay {

namespace {

constexpr float kReferenceHeight = 1080.0f;
constexpr float kGap = 1.0f;
/// The cursor's arrow hangs to the lower right of its tip.
constexpr float kGapBesideCursor = 15.0f;

}  // namespace

FIELDS(ToolTip) {
    FIELD(DynamicPosition);
    FIELD(ToolTipRoot).Required();
    FIELD(ItemProperties).Required();
    FIELD(SizeFitter);
    FIELD(Canvas).Required();
    FIELD(Title).Required();
    FIELD(Text).Required();
    FIELD(FadeTime);
    FIELD(AppearTimer);
    FIELD(_xTouchOffset);
}

void ToolTip::OnCreate() {
    Canvas->Alpha = 0.0f;
    // Taken before a width fit can resize the panel, so that Show can restore this width for
    // fixed-width texts.
    _originalWidth = ToolTipRoot->Size().x;
    _originalTitleColor = Title->Color;
}

void ToolTip::OnDisable() {
    Hide();
}

void ToolTip::Show(const PickupItemData& item, int count) {
    // The larger number wins: a count of 1 with a PerkCount of 3 gives " x3", and a result of 1
    // gives no suffix.
    const int shownCount = std::max(count, item.PerkCount);
    Show(item.GetName() + (shownCount > 1 ? " x" + std::to_string(shownCount) : ""), item.GetDescription(), false);
    // These steps must follow the text overload, which resets the title colour and hides the
    // property list.
    Title->Color = item.GetTextColor();
    ItemProperties->Owner().SetActive(true);
    ItemProperties->Init(item);
}

void ToolTip::Show(const std::string& title, const std::string& text, bool dynamicWidth) {
    SetShown(true);
    Title->SetText(title);
    // A title without body text turns white, and the empty text object is switched off.
    Title->Color = text.empty() ? Engine::kWhite : _originalTitleColor;
    Text->SetText(text);
    Text->Owner().SetActive(!text.empty());
    ItemProperties->Owner().SetActive(false);
    if (SizeFitter) {
        SizeFitter->SetWidthFit(dynamicWidth ? Engine::EFit::Preferred : Engine::EFit::None);
        if (!dynamicWidth) {
            ToolTipRoot->SetWidth(_originalWidth);
        }
    }
}

void ToolTip::Hide() {
    if (_show) {
        SetShown(false);
    }
}

void ToolTip::SetShown(bool show) {
    _show = show;
    _changed = true;
    _changeTime = Engine::Time::RealNow();
}

void ToolTip::Update() {
    // While hidden this runs on every Update and holds the alpha at 0; while shown it runs once
    // per change, after the delay.
    if (!_show || (_changed && Engine::Time::RealNow() - _changeTime >= AppearTimer)) {
        ApplyVisibility();
    }
    Canvas->BlocksPointer = _show;
    if (DynamicPosition && _show) {
        FollowPointer();
    }
}

void ToolTip::ApplyVisibility() {
    _changed = false;
    _fade.Kill();
    // At a time scale of 0 the panel jumps to full alpha instead of fading.
    if (_show && Engine::Time::Scale() != 0.0f) {
        _fade = Engine::Tweens::Field(*Canvas, Canvas->Alpha, 1.0f, FadeTime);
    } else {
        Canvas->Alpha = _show ? 1.0f : 0.0f;
    }
}

void ToolTip::FollowPointer() const {
    const Engine::Vec2 pointer = Engine::Input::PointerPosition();
    const Engine::Vec2 screen = Engine::Screen::Size();
    const bool isRight = pointer.x >= screen.x / 2.0f;
    const bool isUpper = pointer.y >= screen.y / 2.0f;
    // The wide gap is for the upper left quarter, where the panel hangs to the lower right, just
    // where the arrow is.
    const float sideways = (isUpper && !isRight ? kGapBesideCursor : kGap) + _xTouchOffset;
    const Engine::Vec2 offset{isRight ? -sideways : sideways, isUpper ? -kGap : kGap};
    // The pivot is the corner nearest the pointer, so the panel grows towards the middle of the
    // screen.
    ToolTipRoot->SetPivot({isRight ? 1.0f : 0.0f, isUpper ? 1.0f : 0.0f});
    // Gaps are given for a height of 1080, so on a screen 2160 high a gap of 15 becomes 30.
    ToolTipRoot->Owner().SetPosition(pointer + offset * (screen.y / kReferenceHeight));
}

}  // namespace Gameplay
