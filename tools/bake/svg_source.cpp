/*
 * Turns the text of an SVG into a sprite description and renders the drawing by running
 * rsvg-convert as a child process. Parsing cuts out the root tag once and reads each setting from
 * that tag by name, with defaults for the optional ones. Problems surface as exceptions. Parsing
 * leaves `File` unset, so the caller must fill it in before rendering, which also relies on the
 * texel size that parsing worked out.
 */
#include "bake/svg_source.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/files.h"

namespace Bake {
namespace {

constexpr float kDefaultDensity = 2.0f;
constexpr float kBackdropDensity = 1.0f;
constexpr std::string_view kBackdropFolder = "backdrops/";
constexpr float kMaxTexels = 4096.0f;
constexpr const char* kSpace = " \t\r\n";

// One check covers both failures: if "<svg" is absent, `start` is npos, and a search from there
// finds nothing either. The view returned points into `svg` and stops before the '>'.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) {
        throw std::runtime_error("there is no <svg> element");
    }
    return svg.substr(start, end - start);
}

// Walks the name="value" pairs, jumping from one closing quote to the next name, so text inside a
// value is not mistaken for a name. In `<svg width="64"` the name starts at 5 and the quotes stand
// at 11 and 14, which gives "64".
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = tag.find_first_of(kSpace);
    while ((at = tag.find_first_not_of(kSpace, at)) != std::string_view::npos) {
        const std::size_t open = tag.find_first_of("\"'", at);
        // The closing quote must be the same character as the opening one, so a double-quoted
        // value may contain single quotes.
        const std::size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        if (tag.substr(at, tag.find_first_of("= \t\r\n", at) - at) == name) {
            return std::string(tag.substr(open + 1, close - open - 1));
        }
        at = close + 1;
    }
    return std::nullopt;
}

/// The attribute's `count` numbers, or `fallback` if it is absent. Without a fallback it is required.
std::vector<float> Numbers(std::string_view tag, std::string_view name, std::size_t count,
                           std::vector<float> fallback = {}) {
    const std::optional<std::string> text = Attribute(tag, name);
    if (!text && !fallback.empty()) {
        return fallback;
    }
    // A required attribute that is absent reads as empty text, so the first extraction fails and
    // the error below reports it.
    std::istringstream stream(text.value_or(""));
    std::vector<float> numbers(count);
    for (float& number : numbers) {
        stream >> number;
    }
    std::string rest;
    // Numbers are separated by white space: "0.5,0.5" fails at the comma. Left-over text is an
    // error too, as in "100%", except for the unit px.
    if (!stream || (stream >> rest && rest != "px")) {
        throw std::runtime_error(fmt::format("{} needs {} number{}", name, count, count == 1 ? "" : "s"));
    }
    return numbers;
}

int Texels(float pixels, float density) {
    const float texels = std::round(pixels * density);
    // A side of 100 at density 2 gives 200 texels, while 3000 gives 6000 and throws. The sign of
    // `pixels` is tested by itself because a negative side times a negative density would look
    // valid.
    if (pixels <= 0.0f || texels < 1.0f || texels > kMaxTexels) {
        throw std::runtime_error(fmt::format("each side times data-density must be from 1 to {}", kMaxTexels));
    }
    return static_cast<int>(texels);
}

// Starts the program without a shell, so spaces in a path need no quoting. The arguments are taken
// by value because posix_spawnp wants pointers to mutable characters.
bool RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status of zero means a normal exit with code 0; another exit code or death by a signal
    // yields false.
    return posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

SvgSource SvgSource::Parse(const std::string& name, std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    const float usualDensity = name.starts_with(kBackdropFolder) ? kBackdropDensity : kDefaultDensity;
    const float density = Numbers(tag, "data-density", 1, {usualDensity})[0];
    const std::vector<float> pivot = Numbers(tag, "data-pivot", 2, {0.5f, 0.5f});

    SvgSource source;
    Engine::BakedSprite& sprite = source.Sprite;
    sprite.Name = name;
    sprite.Size = {Numbers(tag, "width", 1)[0], Numbers(tag, "height", 1)[0]};
    sprite.TexelSize = {Texels(sprite.Size.x, density), Texels(sprite.Size.y, density)};
    sprite.Pivot = {pivot[0], pivot[1]};
    std::ranges::copy(Numbers(tag, "data-border", 4, {0.0f, 0.0f, 0.0f, 0.0f}), sprite.Border.begin());
    // The four numbers of data-border come in this order. Opposite borders may together fill the
    // picture exactly, but not exceed it.
    const auto [left, bottom, right, top] = sprite.Border;
    if (left + right > sprite.Size.x || bottom + top > sprite.Size.y) {
        throw std::runtime_error("data-border is larger than the picture");
    }
    source.IsTraced = Attribute(tag, "data-outline") == "true";
    // The density is hashed along with the text because its default depends on the folder in
    // `name`: the same SVG under backdrops/ renders at 1 instead of 2.
    source.Fingerprint = Bake::Fingerprint(fmt::format("{} {}", density, svg));
    return source;
}

void SvgSource::Render(const std::filesystem::path& png) const {
    // An absolute path begins with a slash, so a file name that starts with a dash cannot be read
    // as an option.
    if (!RunProgram({"rsvg-convert", fmt::format("--width={}", Sprite.TexelSize.x),
                     fmt::format("--height={}", Sprite.TexelSize.y), "--output=" + png.string(),
                     std::filesystem::absolute(File).string()})) {
        throw std::runtime_error("rsvg-convert could not render it");
    }
}

}  // namespace Bake
