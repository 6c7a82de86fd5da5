/*
 * Compares dotted version patterns with one reference version, part by part and as text. The
 * constructor brings the reference into plain decimal form once, and Matches then splits the
 * pattern and lets a star stand for any part.
 */
#include "utils/version_matcher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Utils {
namespace {

constexpr std::array kPartNames{"Major version", "Minor version", "Build number"};

std::vector<std::string> SplitAtDots(std::string_view text) {
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == '.') {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

std::string InPlainDecimal(const std::string& part, const char* name) {
    std::istringstream stream(part);
    int32_t number = 0;
    // Reading one more character must fail, which rejects "7a" but lets trailing spaces pass. A
    // number too large for 32 bits fails the first read. "007" comes back as "7".
    if (char rest = 0; !(stream >> number) || stream >> rest) {
        throw std::invalid_argument(fmt::format("Failed to find {}. It should be an integral value.", name));
    }
    return std::to_string(number);
}

}  // namespace

VersionMatcher::VersionMatcher(std::string_view reference) {
    if (reference.find('*') != std::string_view::npos) {
        throw std::invalid_argument(
            "The reference version may not contain wildcards (*). Only the versions that get compared using Matches "
            "can contain wildcards.");
    }
    const std::vector<std::string> parts = SplitAtDots(reference);
    if (parts.size() != kPartNames.size()) {
        fmt::print("Invalid version string. It should be in format X.Y.Z where X, Y, and Z are integral values.\n");
        // The stored parts stay empty here. SplitAtDots gives at least one part even for an empty
        // text, so Matches can never find equal lengths.
        return;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        _parts.push_back(InPlainDecimal(parts[i], kPartNames[i]));
    }
}

bool VersionMatcher::Matches(std::string_view version) const {
    return std::ranges::equal(SplitAtDots(version), _parts, [](const std::string& part, const std::string& own) {
        return part == "*" || part == own;
    });
}

}  // namespace Utils
