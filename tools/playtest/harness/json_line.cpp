/*
 * Builds a JSON object as text, member by member. The public methods turn a value into JSON and
 * pass it to Add, which sets the commas; the outer braces are put on only when the object is
 * printed or nested.
 */
#include "playtest/harness/json_line.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

std::string Dump(const nlohmann::json& value) {
    // Invalid UTF-8 is replaced, since the library's default is to throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

JsonLine& JsonLine::Text(std::string_view key, std::string_view text) {
    return Add(key, Dump(text));
}

JsonLine& JsonLine::Number(std::string_view key, double number) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(number)) {
        return Add(key, "null");
    }
    // 3.0 becomes `3`, and 0.12345678 becomes `0.123457`.
    return Add(key, number == std::floor(number) ? fmt::format("{:.0f}", number) : fmt::format("{:.6g}", number));
}

JsonLine& JsonLine::Texts(std::string_view key, const std::vector<std::string>& texts) {
    return Add(key, Dump(texts));
}

JsonLine& JsonLine::Nested(std::string_view key, const JsonLine& object) {
    return Add(key, "{" + object._members + "}");
}

JsonLine& JsonLine::Add(std::string_view key, const std::string& json) {
    _members += fmt::format("{}{}:{}", _members.empty() ? "" : ",", Dump(key), json);
    return *this;
}

void JsonLine::Print() const {
    // The doubled braces print as single ones around the members.
    fmt::print("{{{}}}\n", _members);
    std::fflush(stdout);
}

}  // namespace Playtest
