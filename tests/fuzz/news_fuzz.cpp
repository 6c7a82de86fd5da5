/*
 * Feeds arbitrary bytes to the reader of news answers and, if that refuses them, to the reader of
 * promotions. Messages that come out of either are checked for their link and picture address, and
 * a breach aborts so that the fuzzer records the input.
 */
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/net/url.h"
#include "platforms/news/news_feed.h"
#include "utils/version_matcher.h"

/// Any answer is refused, or gives messages whose links go to the web and whose pictures stay in the service's assets.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Utils::VersionMatcher kVersion("1.2.3");
    static const Platforms::NewsFeed kFeed("https://news.example", "fr", true);
    const std::string_view answer = Engine::AsText({data, size});

    std::vector<Platforms::FeedMessage> messages;
    try {
        // Answers true for message 0 unless it is always shown, so both results of the callback
        // can occur.
        messages = kFeed.ReadNews(answer, kVersion, [](int id, bool alwaysShow) { return id == 0 && !alwaysShow; });
    } catch (const std::exception&) {
        try {
            // An empty result throws here as well and so counts as a refusal.
            messages.push_back(kFeed.ReadPromo(answer, kVersion).value());
        } catch (const std::exception&) {
            return 0;
        }
    }
    for (const Platforms::FeedMessage& message : messages) {
        // Leaves only what the key adds to the address. A slash, a question mark, a hash or two
        // dots there would lead out of the folder or change the kind of address.
        const std::string segment = kFeed.ImageAddress(message.ImageKey).substr(kFeed.ImageAddress("").size());
        const bool hasSafeLink = message.ButtonUri.empty() || Engine::IsWebAddress(message.ButtonUri);
        if (!hasSafeLink || segment == ".." || segment.find_first_of("/\\?# ") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
