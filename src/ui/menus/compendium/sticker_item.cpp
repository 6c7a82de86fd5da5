/*
 * Draws one sticker of the open page and makes it respond to pointer and focus. Focus and clicks
 * go to the parent list, which holds the choice; `Update` reads it back from there to colour the
 * outline. Hovering only lifts the sticker and chooses nothing.
 */
#include "ui/menus/compendium/sticker_item.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "ui/menus/compendium/sticker_list.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/navigation_layer.h"

namespace UI {
namespace {

constexpr float kOutlineUnits = Engine::kPixelsPerUnit / 3700.0f;
constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

FIELDS(StickerItem) {
    FIELD(Image).Required();
    FIELD(SelectedOutlineColor);
    FIELD(NormalOutlineColor);
}

void StickerItem::Init(StickerList* parentList, std::shared_ptr<UI::Sticker> sticker, float scale, float outlineWidth) {
    ParentList = parentList;
    Sticker = std::move(sticker);
    _hoverScale = scale;
    _isHidden = Sticker->IsHidden();
    Owner().SetLocalScale(Engine::Vec2(scale));
    Image->SetSprite(Sticker->Sprite);
    Image->SetNativeSize();
    // Dividing by the scale makes up for the object's own scaling: at scale 0.5 the material gets
    // twice the width.
    Image->Material.OutlineWidth = kOutlineUnits / scale * outlineWidth;
    Image->Material.OutlineColor = NormalOutlineColor;
    // Settled once per `Init`, so a sticker met later changes its look only when the page is built
    // again.
    Image->Material.HitFlashBlend = _isHidden ? 1.0f : 0.0f;
}

void StickerItem::OnSelect(bool byPointer) {
    SelectableUIElement::OnSelect(byPointer);
    Lift(true);
    ParentList->SelectSticker(Sticker);
}

void StickerItem::OnDeselect() {
    SelectableUIElement::OnDeselect();
    Lift(false);
}

void StickerItem::OnPointerEnter(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerEnter(event);
    Lift(true);
}

void StickerItem::OnPointerExit(const Engine::PointerEvent& event) {
    SelectableUIElement::OnPointerExit(event);
    Lift(false);
}

void StickerItem::OnPointerClick(const Engine::PointerEvent&) {
    ParentList->SelectSticker(Sticker);
}

void StickerItem::Update() {
    SelectableUIElement::Update();
    // The stickers of the page before linger until the end of the frame.
    const bool isChosen = ParentList->SelectedSticker == Sticker && !IsDestroyed();
    // Brings the focus back to the chosen sticker, except while the item details are open, which
    // would lose it.
    if (isChosen && NavigationLayer::IsFocusInUse() && !AreItemDetailsShown()) {
        Select();
    }
    Image->Material.OutlineColor = isChosen || Selected ? SelectedOutlineColor : NormalOutlineColor;
}

void StickerItem::Lift(bool lifted) {
    // Multiplies the album's scale instead of replacing it: at 0.5 a sticker grows to 0.55 and
    // settles back at 0.5.
    _scaler.ScaleTo(Owner(), lifted ? kLiftedScale * _hoverScale : _hoverScale, lifted ? kLiftSeconds : kSettleSeconds);
}

}  // namespace UI
