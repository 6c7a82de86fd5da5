#pragma once

#include <optional>
#include <string>
#include <typeinfo>

namespace Kest {

struct EnumExtensions {
    /// An enumeration describes its values with a `const char* DescriptionOf(EMine)` beside it, null for no text.
    template <class Enum>
    static std::optional<std::string> GetDescription([[maybe_unused]] Enum value) {
        if constexpr (requires { DescriptionOf(value); }) {
            if (const char* text = DescriptionOf(value)) {
                return text;
            }
        }
        return std::nullopt;
    }
};

struct TypeExtensions {
    /// The type's full name, without the standard library's version namespaces.
    static std::string SimpleQualifiedName(const std::type_info& type);
};

}  // namespace Kest
