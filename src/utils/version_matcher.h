#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

/// Tells whether a pattern such as "1.*.*" covers one version of the form X.Y.Z.
class VersionMatcher {
public:
    /// Throws `std::invalid_argument` for a wildcard or a part that is no integer. A reference without exactly three
    /// parts only prints a complaint, and nothing matches it.
    explicit VersionMatcher(std::string_view reference);

    bool Matches(std::string_view version) const;

private:
    std::vector<std::string> _parts;
};

}  // namespace Utils
