/*
 * Replaces named tokens in a text with values that a callback supplies. GetTranslation looks up
 * the term, then makes two passes over the result, first with the caller's parameters and then
 * with the shared source, so a caller's value beats a global one of the same name. Both passes go
 * through FillTokens, which edits the string in place.
 */
#include "utils/loca_helper.h"

#include <algorithm>

#include "engine/assets/localization.h"

namespace Utils {

namespace {

constexpr std::string_view kTokenStart = "{[";
constexpr std::string_view kTokenEnd = "]}";

LocaHelper::ParameterSource& GlobalParameterSource() {
    static LocaHelper::ParameterSource source;
    return source;
}

}  // namespace

std::string LocaHelper::GetTranslation(std::string_view term, const Parameters& parameters) {
    std::string text = Engine::Localization::Translate(term);
    ApplyParameters(text, parameters);
    ApplyGlobalParameters(text);
    return text;
}

void LocaHelper::ApplyParameters(std::string& text, const Parameters& parameters) {
    FillTokens(text, [&parameters](std::string_view token) {
        const auto found = std::ranges::find(parameters, token, &Parameters::value_type::first);
        return found != parameters.end() ? std::optional(found->second) : std::nullopt;
    });
}

void LocaHelper::ApplyParameterMap(std::string& text, const std::map<std::string, std::string>& parameters) {
    ApplyParameters(text, Parameters(parameters.begin(), parameters.end()));
}

// The scan resumes behind an inserted value, so tokens inside that value are not filled in the
// same pass. In "a {[X]} b", start is 2, name 4, end 5 and next 7; once "fire" is inserted, next
// becomes 6.
void LocaHelper::FillTokens(std::string& text, const ParameterSource& source) {
    std::size_t start = text.find(kTokenStart);
    while (start != std::string::npos) {
        const std::size_t name = start + kTokenStart.size();
        const std::size_t end = text.find(kTokenEnd, name);
        if (end == std::string::npos) {
            return;
        }
        std::size_t next = end + kTokenEnd.size();
        if (const std::optional<std::string> answer = source(std::string_view(text).substr(name, end - name))) {
            const std::string* translated = Engine::Localization::Find(*answer);
            const std::string& value = translated ? *translated : *answer;
            text.replace(start, next - start, value);
            next = start + value.size();
        }
        start = text.find(kTokenStart, next);
    }
}

void LocaHelper::SetGlobalParameterSource(ParameterSource source) {
    GlobalParameterSource() = std::move(source);
}

void LocaHelper::ApplyGlobalParameters(std::string& text) {
    // An unset std::function throws when called, so without a source the tokens stay as they are.
    if (GlobalParameterSource()) {
        FillTokens(text, GlobalParameterSource());
    }
}

}  // namespace Utils
