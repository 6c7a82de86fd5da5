/*
 * Turns the compiler's spelling of a list of enumeration values into a table that is searched by
 * value or by name. The names are views into that spelling, so it must outlive the table.
 */
#include "engine/core/enums.h"

#include <algorithm>

namespace Engine {
namespace {

std::string_view WithoutScope(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

std::string_view EnumInfo::NameOf(std::int64_t value) const {
    const auto entry = std::ranges::find(Entries, value, &Entry::Value);
    return entry == Entries.end() ? std::string_view() : entry->Name;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(Entries, name, &Entry::Name);
    return entry == Entries.end() ? std::nullopt : std::optional(entry->Value);
}

// The spelling reads "... [Enum = Ns::EKind, kValues = <(Ns::EKind)-1, Ns::EKind::First, ...>]".
EnumInfo Detail::ParseEnumSpelling(std::string_view spelling, const std::vector<std::int64_t>& values) {
    EnumInfo info;
    info.Name = WithoutScope(spelling.substr(0, spelling.find(", kValues")));
    std::size_t start = spelling.find("= <") + 3;
    for (const std::int64_t value : values) {
        const std::size_t end = spelling.find_first_of(",>", start);
        const std::string_view name = WithoutScope(spelling.substr(start, end - start));
        // A value without an enumerator is spelled as a cast, and "EKind)-1" shows it by its
        // bracket. The second test drops repeats: 1, 2 and 4 occur both in the scanned run and
        // among the single bits.
        if (name.find(')') == std::string_view::npos && info.NameOf(value).empty()) {
            info.Entries.push_back({name, value});
        }
        start = end + 2;
    }
    // Scan order is not value order: -1 comes first but turns into 255 in an unsigned 8-bit
    // enumeration.
    std::ranges::sort(info.Entries, {}, &EnumInfo::Entry::Value);
    return info;
}

}  // namespace Engine
