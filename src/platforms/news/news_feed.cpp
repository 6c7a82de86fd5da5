/*
 * Builds the content service's request addresses and turns its JSON answers into messages with
 * text, a checked link and an image key. The addresses carry the lowercase language and, for
 * messages, filters that include the player's segment. Reading looks up a preferred and an English
 * translation and hands both to `Compose`, which settles the texts. Nothing is downloaded here.
 * Malformed JSON or a message without a usable translation ends the whole read with an exception,
 * so callers get no partial list.
 */
#include "platforms/news/news_feed.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/url.h"
#include "kest/extensions/string_extensions.h"
#include "utils/json_member.h"
#include "utils/version_matcher.h"

namespace Platforms {
namespace {

using Json = nlohmann::json;

/// The service knows no other platform, so the desktop game asks as the phone game does.
constexpr const char* kPlatformIdentifier = "Android";
constexpr const char* kPlaytestSetting = "Release";
// News and promotions keep their translations under different names, which serve both the query
// and the reading of its answer.
constexpr const char* kNewsTranslations = "news_message_translation";
constexpr const char* kTranslations = "translations";

/// Null when it is missing.
const Json& Member(const Json& object, const char* name) {
    // Static because a reference to it is returned. `get_ref` throws if `object` is not a JSON
    // object, so a wrong shape is not mistaken for a missing member.
    static const Json kNull;
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(name);
    return found != members.end() ? found->second : kNull;
}

// Missing and null both read as empty, whereas a number or an object throws in `get`.
std::string Text(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_null() ? "" : member.get<std::string>();
}

int Integer(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    // The range is tested as a double because `get<int>` would narrow silently: 3000000000 throws
    // here instead. A missing member is null, hence not an integer either.
    if (!member.is_number_integer() || std::abs(member.get<double>()) > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an integer", name));
    }
    return member.get<int>();
}

bool IsForVersion(const Json& message, const Utils::VersionMatcher& version) {
    const std::string pattern = Utils::TryGetValue<std::string>(message, "game_version").value_or("");
    return pattern.empty() || version.Matches(pattern);
}

// The first entry with exactly this code and all required texts wins. The pointer leads into
// `translations`, so the parsed answer must outlive it.
const Json* FindTranslation(const Json& translations, const std::string& language,
                            std::initializer_list<const char*> requiredTexts = {}) {
    for (const Json& translation : translations.get_ref<const Json::array_t&>()) {
        const auto isEmpty = [&](const char* name) { return Text(translation, name).empty(); };
        if (Text(translation, "language_code") == language && std::ranges::none_of(requiredTexts, isEmpty)) {
            return &translation;
        }
    }
    return nullptr;
}

/// An address of another scheme gives no link, because the button would hand it to the player's desktop.
std::string ToLink(const std::string& url) {
    // An empty text just means no link, but something like `news/today` has no scheme and throws.
    if (!url.empty() && url.find(':') == std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an absolute address", url));
    }
    return Engine::IsWebAddress(url) ? url : "";
}

// Header and body come from one translation, so languages do not mix within the text; only an
// empty link or image key is filled from the fallback. A German text without a link thus gets the
// English one.
FeedMessage Compose(int id, const Json* preferred, const Json* fallback) {
    const Json* chosen = preferred ? preferred : fallback;
    if (!chosen) {
        throw std::invalid_argument(fmt::format("Message {} has no usable translation", id));
    }
    const auto chosenOrFallback = [&](const char* name) {
        const std::string text = Text(*chosen, name);
        return text.empty() && fallback ? Text(*fallback, name) : text;
    };
    return {id, Text(*chosen, "header"), Text(*chosen, "body"), ToLink(chosenOrFallback("url")),
            chosenOrFallback("hero_image")};
}

}  // namespace

// Lowercase matters because `FindTranslation` compares codes exactly: `DE` becomes `de`.
NewsFeed::NewsFeed(std::string_view baseUri, std::string_view language, bool isFirstAppStart)
    : _origin(Engine::OriginOf(baseUri)),
      _language(Kest::StringExtensions::ToLower(language)),
      _isFirstAppStart(isFirstAppStart) {}

std::string NewsFeed::NewsAddress() const {
    return MessagesAddress("news_message", kNewsTranslations);
}

std::string NewsFeed::PromoAddress() const {
    return MessagesAddress("promo_message", kTranslations);
}

std::string NewsFeed::ReviewConfigAddress() const {
    return ItemsAddress("review_remote_config", kTranslations,
                        R"({"translations":{"_filter":{"language_code":{"_eq":")" + _language + R"("} } } })");
}

std::string NewsFeed::ImageAddress(std::string_view key) const {
    return _origin + "/assets/" + Engine::EscapePathSegment(key);
}

std::string NewsFeed::ItemsAddress(std::string_view collection, std::string_view translations,
                                   std::string_view deep) const {
    // `%5b%5d` is an encoded `[]`. For `translations` the field list before escaping is
    // `*,translations.*`.
    return fmt::format("{}/items/{}?deep={}&fields%5b%5d={}", _origin, collection, Engine::EscapeFormValue(deep),
                       Engine::EscapeFormValue(fmt::format("*,{}.*", translations)));
}

std::string NewsFeed::MessagesAddress(std::string_view collection, std::string_view translations) const {
    // `deep` narrows the translations inside each message, `filter` the messages themselves.
    // English is requested as well, so that the fallback arrives in the same answer. The `_null`
    // branches admit messages that name no platform, playtest setting or language.
    const std::string deep = R"({")" + std::string(translations) +
                             R"(": {"_filter": { "_or": [ { "language_code": { "_eq": ")" + _language +
                             R"(" } }, { "language_code": { "_eq": "en" } } ] } } })";
    std::string filter = R"({"_and": [ {"_or":[{"platforms":{"platform_id":{"identifier":{"_in":[")";
    filter += kPlatformIdentifier;
    filter += R"("]}}}},{"platforms":{"_null":true}}]},)";
    filter += R"({"_or":[{"playtest_settings":{"playtest_settings_id":{"identifier":{"_in":[")";
    filter += kPlaytestSetting;
    filter += R"("]}}}},{"playtest_settings":{"_null":true}}]},{"_or":[{"languages":{"language_code":{"_in":[")";
    filter += _language;
    filter += R"("]}}},{"languages":{"_null":true}}]},{ "player_segment": { "_in": ["all_players" , ")";
    filter += _isFirstAppStart ? "first_time_players" : "existing_players";
    filter += R"("]}}]})";
    return ItemsAddress(collection, translations, deep) + "&filter=" + Engine::EscapeFormValue(filter);
}

std::vector<FeedMessage> NewsFeed::ReadNews(std::string_view json, const Utils::VersionMatcher& version,
                                            const IsDismissed& isDismissed) const {
    const Json answer = Json::parse(json);
    std::vector<FeedMessage> news;
    for (const Json& message : Member(answer, "data").get_ref<const Json::array_t&>()) {
        if (message.is_null()) {
            continue;
        }
        const int id = Integer(message, "id");
        if (!isDismissed(id, Member(message, "always_show").get<bool>()) && IsForVersion(message, version)) {
            const Json& translations = Member(message, kNewsTranslations);
            // A preferred translation lacking header or body is passed over entirely; the fallback
            // has no such demand.
            news.push_back(Compose(id, FindTranslation(translations, _language, {"header", "body"}),
                                   FindTranslation(translations, FallbackLanguageCode)));
        }
    }
    return news;
}

std::optional<FeedMessage> NewsFeed::ReadPromo(std::string_view json, const Utils::VersionMatcher& version) const {
    const Json answer = Json::parse(json);
    const Json& promo = Member(answer, "data");
    // The null test must come first, since looking up a member of null throws.
    if (promo.is_null() || !IsForVersion(promo, version) || Member(promo, kTranslations).is_null()) {
        return std::nullopt;
    }
    const Json& translations = Member(promo, kTranslations);
    const Json* fallback = FindTranslation(translations, FallbackLanguageCode);
    if (!fallback) {
        throw std::invalid_argument("The promotion has no English translation");
    }
    // A promotion needs only a body in the preferred language, and its id is read from
    // `identifier`, not `id`.
    return Compose(Integer(promo, "identifier"), FindTranslation(translations, _language, {"body"}), fallback);
}

}  // namespace Platforms
