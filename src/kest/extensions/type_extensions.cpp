/*
 * Turns the compiler's encoded type name into readable text; a name that cannot be demangled gives
 * an empty string.
 */
#include "kest/extensions/type_extensions.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Kest {

std::string TypeExtensions::SimpleQualifiedName(const std::type_info& type) {
    // `__cxa_demangle` allocates with malloc, so the buffer has to go back through `free`.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : "";
    for (const std::string_view version : {"__cxx11::", "__1::"}) {
        // "std::__1::vector<int>" becomes "std::vector<int>".
        for (std::size_t at = name.find(version); at != std::string::npos; at = name.find(version, at)) {
            name.erase(at, version.size());
        }
    }
    return name;
}

}  // namespace Kest
