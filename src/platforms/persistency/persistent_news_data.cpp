/*
 * Keeps the list of news messages the player has dismissed, in which two entries are the same
 * message only if promo flag, domain and id all match.
 */
#include "platforms/persistency/persistent_news_data.h"

#include <algorithm>

#include <fmt/format.h>

namespace Platforms {

void PersistentNewsData::AcknowledgeNews(const std::string& domain, int id, bool isPromo) {
    if (!IsNewsAcknowledged(domain, id, isPromo)) {
        AcknowledgedNews.push_back({isPromo, domain, id});
    }
}

bool PersistentNewsData::IsNewsAcknowledged(const std::string& domain, int id, bool isPromo) const {
    return std::ranges::count(AcknowledgedNews, NewsData{isPromo, domain, id}) > 0;
}

void PersistentNewsData::ClearAcknowledgedNews() {
    AcknowledgedNews.clear();
}

std::string PersistentNewsData::ToString() const {
    std::string text = fmt::format("is First App Start: {} \n", IsFirstAppStart);
    // The promo flag is left out of the text, so a promo and an ordinary message with equal domain
    // and id print the same line.
    for (const NewsData& news : AcknowledgedNews) {
        text += fmt::format("{} | {}\n", news.Domain, news.Id);
    }
    return text + "End News List\n";
}

}  // namespace Platforms
