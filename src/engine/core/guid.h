#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. The default is the empty one, all zeros.
class Guid {
public:
    /// A random identifier. It comes from the unseeded generators, so a test that fixes those fixes this too.
    static Guid New();
    /// Reads the form that `ToString` writes, in either case.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by hyphens.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

}  // namespace Engine
