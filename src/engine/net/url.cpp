/*
 * Checks, cuts and escapes web addresses purely as text, without contacting a server. The
 * functions share no state and can be called in any order. Both public escape functions pass
 * through `Escape` and differ in the characters they keep and in how they write a space.
 */
#include "engine/net/url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view kSeparator = "://";

std::string Escape(std::string_view text, std::string_view kept, std::string_view space) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The limit keeps the bytes of non-ASCII letters out whatever the locale says: "é" in
        // UTF-8 becomes "%c3%a9".
        if ((byte < 0x80 && std::isalnum(byte) != 0) || kept.find(character) != std::string_view::npos) {
            escaped += character;
        } else if (character == ' ') {
            escaped += space;
        } else {
            escaped += fmt::format("%{:02x}", byte);
        }
    }
    return escaped;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const size_t schemeEnd = url.find(kSeparator);
    if (schemeEnd == std::string_view::npos || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        return false;
    }
    std::string scheme(url.substr(0, schemeEnd));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = url.substr(schemeEnd + kSeparator.size());
    // A rest that starts with one of these characters has a path, query, fragment or port but no
    // host.
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#:") != 0;
}

std::string OriginOf(std::string_view url) {
    const size_t schemeEnd = url.find(kSeparator);
    // Searching from 0 would stop at the slashes of the separator itself. If nothing follows the
    // host, the whole address is returned.
    const size_t host = schemeEnd == std::string_view::npos ? 0 : schemeEnd + kSeparator.size();
    return std::string(url.substr(0, url.find_first_of("/?#", host)));
}

std::string EscapeFormValue(std::string_view text) {
    return Escape(text, "-_.!*()", "+");
}

std::string EscapePathSegment(std::string_view text) {
    // "." and ".." would be read as steps along the path.
    const bool isOnlyDots = text.find_first_not_of('.') == std::string_view::npos;
    // ".." becomes "%2e%2e", while "v1.2" keeps its dot.
    return Escape(text, isOnlyDots ? "" : "-_.~", "%20");
}

}  // namespace Engine
