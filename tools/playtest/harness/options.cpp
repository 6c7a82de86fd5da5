/*
 * Turns the words of the command line into an `Options` value. `Parse` looks each word up in two
 * tables: switches stand alone, while settings consume the word after them and hand it to one of
 * the small parsers. Fields that no word names keep their defaults from the struct. Bad input
 * throws `std::invalid_argument`, which `main` turns into a usage error.
 */
#include "playtest/harness/options.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace Playtest {
namespace {

// The whole text has to be one number: "12a" fails because parsing stops before the end, an empty
// text fails outright, and a value too large for the type is reported through `ec`. "-3" parses,
// but is refused by the last test.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto result = std::from_chars(text.begin(), text.end(), number);
    if (result.ec != std::errc() || result.ptr != text.end() || number < 0) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a number from 0 up");
    }
    return number;
}

/// Reads "3-7"; a single number stands for both.
Engine::Vec2Int ParsePair(std::string_view text, char separator) {
    // Without a separator `split` is `npos`. The first part is then the whole text, and `split +
    // 1` wraps round to 0, so the second part is the whole text too: "7" gives {7, 7}, and "3-7"
    // gives {3, 7}.
    const std::size_t split = text.find(separator);
    return {ParseNumber<int>(text.substr(0, split)), ParseNumber<int>(text.substr(split + 1))};
}

std::vector<int> ParseSeeds(const std::string& text) {
    const Engine::Vec2Int range = ParsePair(text, '-');
    // Both ends count: "3-7" gives five seeds and "4-4" one, while "7-3" would give an empty list
    // and is refused.
    if (range.x > range.y) {
        throw std::invalid_argument("'" + text + "' holds no seed");
    }
    std::vector<int> seeds;
    for (int seed = range.x; seed <= range.y; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

EInputKind ParseInput(const std::string& text) {
    const std::map<std::string, EInputKind> kinds{
        {"mouse", EInputKind::Mouse}, {"gamepad", EInputKind::Gamepad}, {"touch", EInputKind::Touch}};
    // Checked before `at`, whose own exception would not tell the user which values are allowed.
    if (!kinds.contains(text)) {
        throw std::invalid_argument("--input takes mouse, gamepad or touch");
    }
    return kinds.at(text);
}

}  // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    using Text = const std::string&;
    // Both tables point into the local `options`, so they must not outlive this call.
    const std::map<std::string, bool*> switches{
        {"--phone", &options.Phone}, {"--careless", &options.Careless}, {"--verbose", &options.Verbose}};
    // `--shots` and `--out` fill the same field. If both are given, or one setting is repeated,
    // the last one wins.
    const std::map<std::string, std::function<void(Text)>> settings{
        {"--seeds", [&](Text value) { options.Seeds = ParseSeeds(value); }},
        {"--fighter", [&](Text value) { options.Fighter = value; }},
        {"--debt", [&](Text value) { options.Debt = ParseNumber<int>(value); }},
        {"--input", [&](Text value) { options.Input = ParseInput(value); }},
        {"--endless", [&](Text value) { options.EndlessTo = ParseNumber<int>(value); }},
        {"--minutes", [&](Text value) { options.Minutes = ParseNumber<double>(value); }},
        {"--shots", [&](Text value) { options.Out = value; }},
        {"--out", [&](Text value) { options.Out = value; }},
        {"--size", [&](Text value) { options.Size = ParsePair(value, 'x'); }},
        {"--language", [&](Text value) { options.Language = value; }},
        {"--only", [&](Text value) { options.Only = value; }},
        {"--jobs", [&](Text value) { options.Jobs = ParseNumber<int>(value); }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (switches.contains(name)) {
            *switches.at(name) = true;
        } else if (settings.contains(name) && i + 1 < arguments.size()) {
            // The increment steps over the value, so the loop does not read it as an option's
            // name.
            settings.at(name)(arguments[++i]);
        } else {
            // A setting that comes last, with no word after it, ends up here as well as an unknown
            // name.
            throw std::invalid_argument("'" + name + "' is no option, or lacks its value");
        }
    }
    return options;
}

}  // namespace Playtest
