#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Platforms {

struct NewsItem {
    int ID = 0;
    std::string Language;
    std::string Header;
    std::string Body;
    std::string ButtonUri;                            ///< Empty without a link.
    std::shared_ptr<const Engine::Sprite> HeroImage;  ///< May be null. Keep the item for as long as this is shown.
};

struct PromoItem {
    int ID = 0;
    std::string Language;
    std::string Body;
    std::string ButtonUri;
    std::shared_ptr<const Engine::Sprite> HeroImage;

    std::string ToString() const;
};

}  // namespace Platforms
