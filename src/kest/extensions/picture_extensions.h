#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/tween/curve.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Kest {

/// Mixes two gradients at the times of their keys. A key here holds colour and alpha together, so leaving one of the
/// two out drops no times; leaving out both gives a gradient without keys.
struct Gradient {
    static Engine::Gradient Lerp(const Engine::Gradient& a, const Engine::Gradient& b, float t, bool noAlpha = false,
                                 bool noColor = false);
    static Engine::Gradient LerpNoAlpha(const Engine::Gradient& a, const Engine::Gradient& b, float t) {
        return Lerp(a, b, t, true, false);
    }
    static Engine::Gradient LerpNoColor(const Engine::Gradient& a, const Engine::Gradient& b, float t) {
        return Lerp(a, b, t, false, true);
    }
};

struct RenderTextureExtensions {
    /// A copy of all its pixels.
    static Engine::Bitmap ToTexture2D(const Engine::Texture& texture);
};

struct Texture2DExtensions {
    static std::shared_ptr<Engine::Sprite> ToSprite(Engine::Bitmap pixels);
};

}  // namespace Kest
