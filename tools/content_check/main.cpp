/*
 * Command line entry of the content check. It loads the content, runs the deeper checks only if
 * loading succeeded, and prints one JSON object to standard output, with the errors repeated in
 * plain text on standard error. The text checks report by adding errors to the library, so the
 * errors are collected after those checks have run.
 */
#include <map>

#include <fmt/format.h>

#include "content_check/coverage.h"
#include "content_check/texts.h"
#include "engine/assets/content_library.h"
#include "engine/assets/type_info.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/unlocks/item_unlock_settings.h"
#include "platforms/runtime.h"
#include "playtest/harness/json_line.h"

namespace {

constexpr std::string_view kHelp = R"(usage: content-check [DIR]

Loads and validates all content, the game's own or that in DIR, and lists each mechanic that no content within a
player's reach uses. Prints one JSON object with "errors", "unused" and "counts"; fails unless the first two are empty.
Pictures are those of the last build.
)";

// The map sorts by type name, which keeps the order of the counts stable between runs. It is also
// called when loading has failed, and then counts whatever the library holds.
Playtest::JsonLine CountContent(const Engine::ContentLibrary& content) {
    std::map<std::string_view, int> assetsByType;
    for (const Engine::Asset* asset : content.All(Engine::Asset::StaticType())) {
        ++assetsByType[asset->GetType().Name];
    }
    Playtest::JsonLine counts;
    for (const auto& [type, count] : assetsByType) {
        counts.Number(type, count);
    }
    return counts.Number("templates", static_cast<double>(content.Templates().size()))
        .Number("texts", static_cast<double>(content.Strings().Texts().size()));
}

/// The checks that run the game's own rules, which only sound content can bear.
std::vector<std::string> CheckInPlay(Engine::ContentLibrary& content) {
    // With no configuration in the content, at(0) throws and the handler of main reports it.
    const auto* configuration = content.All<Gameplay::GameConfiguration>().at(0);
    // Set before the checks below, because the text checks need the running configuration.
    Platforms::Runtime::Configuration = configuration;
    // Must precede FindUnused, whose survey starts in part from the RuntimeUnlocks of these same
    // settings.
    configuration->ItemUnlockSettings->InitUnlockList();
    ContentCheck::CheckTexts(content);
    return ContentCheck::FindUnused(*configuration);
}

}  // namespace

int main(int argc, char** argv) try {
    // A lone argument that starts with a dash is taken for an option, not a folder. Asking for
    // help exits with 0, wrong usage with 2.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        fmt::print("{}", kHelp);
        return std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    Engine::ContentLibrary& content = Engine::Content();
    const bool isSound = content.Load(argc == 2 ? argv[1] : Engine::Paths::Content(), Engine::Paths::Baked());
    // Unsound content leaves this list empty, so an empty "unused" beside errors does not mean
    // that everything is used.
    const std::vector<std::string> unused = isSound ? CheckInPlay(content) : std::vector<std::string>();

    std::vector<std::string> errors;
    for (const Engine::ContentError& error : content.Errors()) {
        // emplace_back returns the string it has just stored, so the same text is kept for the
        // JSON and printed.
        fmt::print(stderr, "{}\n", errors.emplace_back(error.ToString()));
    }
    Playtest::JsonLine()
        .Texts("errors", errors)
        .Texts("unused", unused)
        .Nested("counts", CountContent(content))
        .Print();
    return errors.empty() && unused.empty() ? 0 : 1;
} catch (const std::exception& error) {
    // An exception gives the same exit code as failed checks, but its message goes to standard
    // error.
    std::fprintf(stderr, "content-check: %s\n", error.what());
    return 1;
}
