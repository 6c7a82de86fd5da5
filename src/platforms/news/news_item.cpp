/*
 * Formats a promotion as one line of text, with its picture reduced to the size in pixels, or to
 * `null` without one.
 */
#include "platforms/news/news_item.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"

namespace Platforms {

std::string PromoItem::ToString() const {
    const std::string image =
        HeroImage ? fmt::format("HeroImage dimensions: {}x{}", HeroImage->PixelSize().x, HeroImage->PixelSize().y)
                  : "HeroImage: null";
    return fmt::format("ID: {}, Language: {}, Body: {}, ButtonUri: {}, {}", ID, Language, Body, ButtonUri, image);
}

}  // namespace Platforms
