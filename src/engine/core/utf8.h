#pragma once

#include <string>
#include <string_view>

/// Bytes that are no UTF-8 decode to the replacement character.
namespace Engine::Utf8 {

/// Decodes the character at the start of `text`, which is not empty, and takes its bytes off.
char32_t TakeCharacter(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Engine::Utf8
