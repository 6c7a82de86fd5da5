#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {
class VersionMatcher;
}

namespace Platforms {

/// A message as the service describes it, in the best language it has.
struct FeedMessage {
    int Id = 0;
    std::string Header;
    std::string Body;
    std::string ButtonUri;  ///< Empty, or an http or https address.
    std::string ImageKey;
};

/// The addresses and answers of the content service. Its answers are not trusted: reading one either gives sound
/// messages or throws.
class NewsFeed {
public:
    static constexpr const char* FallbackLanguageCode = "en";

    /// Takes a message's id, and whether it is meant to be shown at every start.
    using IsDismissed = std::function<bool(int id, bool alwaysShow)>;

    NewsFeed(std::string_view baseUri, std::string_view language, bool isFirstAppStart);

    const std::string& Language() const { return _language; }

    std::string NewsAddress() const;
    std::string PromoAddress() const;
    std::string ReviewConfigAddress() const;
    std::string ImageAddress(std::string_view key) const;

    std::vector<FeedMessage> ReadNews(std::string_view json, const Utils::VersionMatcher& version,
                                      const IsDismissed& isDismissed) const;
    std::optional<FeedMessage> ReadPromo(std::string_view json, const Utils::VersionMatcher& version) const;

private:
    std::string ItemsAddress(std::string_view collection, std::string_view translations, std::string_view deep) const;
    std::string MessagesAddress(std::string_view collection, std::string_view translations) const;

    std::string _origin;
    std::string _language;
    bool _isFirstAppStart;
};

}  // namespace Platforms
