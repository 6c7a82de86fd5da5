#pragma once

#include <exception>
#include <optional>

namespace Utils {

/// A member of a JSON object as a `T`, which is the default `T` when the member is missing or null.
/// Nothing when `token` is no object, or the member is of another type.
template <typename T, typename Json>
std::optional<T> TryGetValue(const Json& token, const char* name) {
    if (!token.is_object()) {
        return std::nullopt;
    }
    try {
        const auto member = token.find(name);
        return member == token.end() || member->is_null() ? T{} : member->template get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Utils
