#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"

namespace Kest {

/// Lets the pointer pass through the fully transparent pixels of the image on its object.
class UI_RaycastMask final : public Engine::Component, public Engine::HitFilter {  // NOLINT(*-identifier-naming)
    REFLECT(UI_RaycastMask, Engine::Component);

    /// If there are no pixels to read, this test misses and the mask removes itself.
    bool AcceptsHit(Engine::Vec2 screen) override;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Image> _image;
    const Engine::Sprite* _sprite = nullptr;
    Engine::Bitmap _pixels;
};

}  // namespace Kest
