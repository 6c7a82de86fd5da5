#include "kest/extensions/picture_extensions.h"

#include <set>

#include "engine/render/atlas/texture.h"
#include "engine/render/sprite.h"

namespace Kest {

Engine::Gradient Gradient::Lerp(const Engine::Gradient& a, const Engine::Gradient& b, float t, bool noAlpha,
                                bool noColor) {
    Engine::Gradient mixed;
    if (noAlpha && noColor) {
        return mixed;
    }
    std::set<float> times;
    for (const Engine::Gradient* gradient : {&a, &b}) {
        for (const Engine::GradientKey& key : gradient->Keys) {
            times.insert(key.Time);
        }
    }
    for (const float time : times) {
        mixed.Keys.push_back({time, Engine::Lerp(a.Evaluate(time), b.Evaluate(time), t)});
    }
    return mixed;
}

Engine::Bitmap RenderTextureExtensions::ToTexture2D(const Engine::Texture& texture) {
    return texture.Read();
}

std::shared_ptr<Engine::Sprite> Texture2DExtensions::ToSprite(Engine::Bitmap pixels) {
    return Engine::Sprite::FromBitmap(std::move(pixels));
}

}  // namespace Kest
