/*
 * Decides for each pointer test whether the image pixel under the pointer has any alpha.
 * `OnEnable` takes the sprite and drops old pixels; the first test then reads them, and later
 * tests reuse that copy.
 */
#include "kest/ui/ui_raycast_mask.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace Kest {

FIELDS(UI_RaycastMask) {}

void UI_RaycastMask::OnEnable() {
    _image = Owner().Get<Engine::Image>();
    _image->BlocksPointer = true;
    _sprite = _image->Sprite();
    _pixels = {};
}

bool UI_RaycastMask::AcceptsHit(Engine::Vec2 screen) {
    if (_pixels.IsEmpty() && _sprite) {
        _pixels = _sprite->Pixels();
    }
    if (_pixels.IsEmpty()) {
        Engine::Destroy(this);
        return false;
    }
    const Engine::RectTransform& rect = _image->Transform();
    const Engine::Vec2 share = (rect.ScreenToLocal(screen) - rect.LocalRect().Min) / rect.Size();
    const auto pixel = [](float fraction, int count) {
        // At the far edge a fraction of 1 with 64 pixels gives 64, which is clamped to 63.
        return Engine::Clamp(Engine::ToInt(fraction * static_cast<float>(count)), 0, count - 1);
    };
    constexpr int kAlpha = 3;
    // The vertical share is flipped because it grows upwards while the rows are counted from the
    // top.
    return _pixels.At(pixel(share.x, _pixels.Width()), pixel(1.0f - share.y, _pixels.Height()))[kAlpha] > 0;
}

}  // namespace Kest
