#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// True for an absolute http or https address that names a host and holds no spaces or control characters.
bool IsWebAddress(std::string_view url);

/// The scheme, host and port of an address, without a closing slash.
std::string OriginOf(std::string_view url);

/// Escapes a query value as a form would: "+" for a space, and "%" with two lower-case hexadecimal digits for every
/// byte other than letters, digits and - _ . ! * ( ).
std::string EscapeFormValue(std::string_view text);

/// Escapes text so that it stays one segment of a path, whatever it holds.
std::string EscapePathSegment(std::string_view text);

}  // namespace Engine
