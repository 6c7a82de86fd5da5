#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Utils {

/// Translates texts and fills their `{[Token]}`s. A token that nothing answers stays visible as written.
class LocaHelper {
public:
    /// Token names with their values; the first of a name wins.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using ParameterSource = std::function<std::optional<std::string>(std::string_view token)>;

    /// The text of `term` in the current language, with `parameters` and then the global parameters filled in.
    static std::string GetTranslation(std::string_view term, const Parameters& parameters = {});

    static void ApplyParameters(std::string& text, const Parameters& parameters);
    static void ApplyParameterMap(std::string& text, const std::map<std::string, std::string>& parameters);
    /// An answer that is itself a key of the string tables is translated first.
    static void FillTokens(std::string& text, const ParameterSource& source);

    /// Sets who answers the tokens that every text may use. The game answers with links to its content.
    static void SetGlobalParameterSource(ParameterSource source);
    static void ApplyGlobalParameters(std::string& text);
};

}  // namespace Utils
