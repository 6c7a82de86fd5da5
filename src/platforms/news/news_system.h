#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "platforms/news/news_feed.h"
#include "platforms/news/news_item.h"
#include "utils/version_matcher.h"

namespace Platforms {

/// Fetches the title screen's news and promotion, at start-up and whenever the language changes. A failure is logged
/// and leaves nothing to show.
class NewsSystem {
public:
    using News = std::shared_ptr<const NewsItem>;
    using Promo = std::shared_ptr<const PromoItem>;

    /// Null when there is nothing to show; the events pass null too.
    static inline News ActiveNewsItem;
    static inline Promo ActivePromoItem;
    static inline Engine::Event<News> OnActiveNewsItemChanged;
    static inline Engine::Event<Promo> OnActivePromoItemChanged;
    static inline float RequestTimeoutSeconds = 15.0f;

    /// With an empty address nothing is ever fetched.
    static void Init(const std::string& baseUri);
    static bool IsRefreshing() { return _refresh.IsRunning(); }
    /// The service's addresses for the current language and player.
    static NewsFeed Feed();

    static void TryActivateNextNewsItem();
    static void AcknowledgeCurrentNewsItem();
    static void AcknowledgePromoItem(const Promo& promo);
    static bool IsPromoItemAcknowledged(const Promo& promo);
    static bool IsNewsAcknowledgedInSession(int id);
    static bool IsNewsAcknowledged(const std::string& domain, int id);
    static void ClearAcknowledgedNews();

private:
    static void StartRefresh();
    static Engine::Task Refresh();
    static Engine::TaskOf<std::deque<News>> FetchNews(NewsFeed feed);
    static Engine::TaskOf<Promo> FetchPromo(NewsFeed feed);

    static inline std::string _baseUri;
    static inline std::optional<Utils::VersionMatcher> _versionMatcher;
    static inline std::deque<News> _newsQueue;
    static inline std::set<int> _sessionAcknowledgedNews;
    static inline Engine::TaskHandle _refresh;
};

}  // namespace Platforms
