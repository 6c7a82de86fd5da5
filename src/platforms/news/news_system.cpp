/*
 * Fetches news and promotion in coroutines started on `Runtime::Instance` and keeps the results in
 * static state. `Init` must come first, as it sets the address and the version matcher that the
 * fetches use. `Refresh` loads the news into a queue, activates the front item and then looks for
 * a promotion; acknowledging a news item moves the queue on. Acknowledged news ids are kept both
 * in a set for this session and in the player's progress, and fetching consults these to skip what
 * was seen.
 */
#include "platforms/news/news_system.h"

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/assets/localization.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "platforms/settings/platform_settings.h"
#include "utils/web_request_helper.h"

namespace Platforms {
namespace {

// 1,048,576 bytes for an answer and, below, 8,388,608 for an image.
constexpr size_t kMaxAnswerBytes = size_t{1} << 20;
constexpr size_t kMaxImageBytes = size_t{8} << 20;
constexpr float kMaxImageSide = 4'096.0f;

PersistentNewsData& Acknowledgements() {
    return Runtime::Progress->ProgressData.NewsData;
}

// The address is taken by value because a coroutine keeps its own copy across suspension, whereas
// a reference could dangle.
Engine::TaskOf<std::string> Download(std::string address, size_t maxBytes) {
    Engine::WebRequest request = Utils::WebRequestHelper::Get(address);
    request.TimeoutSeconds = NewsSystem::RequestTimeoutSeconds;
    request.MaxResponseBytes = maxBytes;
    const auto response = Engine::Web::Send(request);
    co_await Engine::Until([response] { return response->IsDone(); });
    if (!response->Succeeded()) {
        throw std::runtime_error(
            fmt::format("WebRequest was not successful. Result: {}\nRequest Uri: {}", response->ResultName(), address));
    }
    co_return response->Body;
}

Engine::TaskOf<std::shared_ptr<const Engine::Sprite>> DownloadImage(NewsFeed feed, std::string key) {
    // No key is not a failure: the item simply has no picture.
    if (key.empty()) {
        co_return nullptr;
    }
    const auto image =
        Engine::Sprite::Decode(Engine::ToBytes(co_await Download(feed.ImageAddress(key), kMaxImageBytes)));
    // A side of exactly 4,096 pixels still passes.
    if (!image || image->PixelSize().x > kMaxImageSide || image->PixelSize().y > kMaxImageSide) {
        throw std::runtime_error(fmt::format("The image {} is unreadable or too large", key));
    }
    co_return image;
}

/// Gives the empty result in place of a failure.
template <typename Result>
Engine::TaskOf<Result> LogFailure(const char* what, Engine::TaskOf<Result> fetch) {
    try {
        co_return co_await fetch;
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to fetch {}. Reason:", what);
        Engine::Log::Exception(error);
    }
    // An empty queue or a null promotion, so that `Refresh` carries on after a failure.
    co_return Result();
}

}  // namespace

void NewsSystem::Init(const std::string& baseUri) {
    _baseUri = baseUri;
    // Must precede `StartRefresh`, since both fetches dereference the matcher.
    _versionMatcher.emplace(Engine::Application::Version());
    _newsQueue.clear();
    _sessionAcknowledgedNews.clear();
    ActiveNewsItem.reset();
    ActivePromoItem.reset();
    if (!baseUri.empty()) {
        Engine::Log::Info("{}", baseUri);
        StartRefresh();
        PlatformSettings::OnLanguageChange.Subscribe(Runtime::Instance, &StartRefresh);
    }
}

// Built anew on each call, so a changed language takes effect with the next fetch.
NewsFeed NewsSystem::Feed() {
    return {_baseUri, Engine::Localization::CurrentLanguageCode(), Acknowledgements().IsFirstAppStart};
}

void NewsSystem::TryActivateNextNewsItem() {
    ActiveNewsItem.reset();
    if (!_newsQueue.empty()) {
        ActiveNewsItem = _newsQueue.front();
        _newsQueue.pop_front();
    }
    OnActiveNewsItemChanged.Raise(ActiveNewsItem);
}

void NewsSystem::AcknowledgeCurrentNewsItem() {
    if (ActiveNewsItem) {
        // The id goes into both records before activation replaces the item. The last argument is
        // `false` for news and `true` for a promotion.
        _sessionAcknowledgedNews.insert(ActiveNewsItem->ID);
        Acknowledgements().AcknowledgeNews(_baseUri, ActiveNewsItem->ID, false);
        TryActivateNextNewsItem();
    }
}

void NewsSystem::AcknowledgePromoItem(const Promo& promo) {
    if (promo) {
        Acknowledgements().AcknowledgeNews(_baseUri, promo->ID, true);
    }
    ActivePromoItem.reset();
    OnActivePromoItemChanged.Raise(nullptr);
}

bool NewsSystem::IsPromoItemAcknowledged(const Promo& promo) {
    // A null promotion counts as acknowledged, which keeps `Refresh` from announcing it.
    return !promo || Acknowledgements().IsNewsAcknowledged(_baseUri, promo->ID, true);
}

bool NewsSystem::IsNewsAcknowledgedInSession(int id) {
    return _sessionAcknowledgedNews.contains(id);
}

bool NewsSystem::IsNewsAcknowledged(const std::string& domain, int id) {
    return IsNewsAcknowledgedInSession(id) || Acknowledgements().IsNewsAcknowledged(domain, id, false);
}

void NewsSystem::ClearAcknowledgedNews() {
    _sessionAcknowledgedNews.clear();
    Acknowledgements().ClearAcknowledgedNews();
}

void NewsSystem::StartRefresh() {
    // Refreshes do not overlap, as each replaces the shared queue; a request during a running one
    // is dropped.
    if (!IsRefreshing()) {
        _refresh = Runtime::Instance->StartTask(Refresh());
    }
}

Engine::Task NewsSystem::Refresh() {
    _newsQueue = co_await LogFailure("news", FetchNews(Feed()));
    TryActivateNextNewsItem();

    // The promotion waits until the news is done, and its feed is created only then, with the
    // language current at that time.
    const Promo promo = co_await LogFailure("promo", FetchPromo(Feed()));
    if (!IsPromoItemAcknowledged(promo)) {
        ActivePromoItem = promo;
        OnActivePromoItemChanged.Raise(promo);
    }
}

Engine::TaskOf<std::deque<NewsSystem::News>> NewsSystem::FetchNews(NewsFeed feed) {
    const std::string answer = co_await Download(feed.NewsAddress(), kMaxAnswerBytes);
    const auto isDismissed = [](int id, bool alwaysShow) {
        // News meant for every start is hidden only by the session's record, so it returns at the
        // next start but not after a change of language.
        return alwaysShow ? IsNewsAcknowledgedInSession(id) : IsNewsAcknowledged(_baseUri, id);
    };
    std::deque<News> queue;
    for (const FeedMessage& message : feed.ReadNews(answer, *_versionMatcher, isDismissed)) {
        // Images load one after another, and one that fails throws, which gives up the queue built
        // so far.
        const auto image = co_await DownloadImage(feed, message.ImageKey);
        queue.push_back(std::make_shared<NewsItem>(message.Id, feed.Language(), message.Header, message.Body,
                                                   message.ButtonUri, image));
    }
    co_return queue;
}

Engine::TaskOf<NewsSystem::Promo> NewsSystem::FetchPromo(NewsFeed feed) {
    const std::string answer = co_await Download(feed.PromoAddress(), kMaxAnswerBytes);
    const std::optional<FeedMessage> message = feed.ReadPromo(answer, *_versionMatcher);
    if (!message) {
        co_return nullptr;
    }
    const auto image = co_await DownloadImage(feed, message->ImageKey);
    co_return std::make_shared<PromoItem>(message->Id, feed.Language(), message->Body, message->ButtonUri, image);
}

}  // namespace Platforms
