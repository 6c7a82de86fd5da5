#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Engine {
class ContentLibrary;
}

namespace ContentCheck {

/// The names in a text's `{[Name]}` tokens.
std::set<std::string> TokensOf(std::string_view text);

/// Adds an error for each text whose languages show different values, whose link leads nowhere, or which describes an
/// item with a number that the item does not have. Needs the running configuration.
void CheckTexts(Engine::ContentLibrary& content);

}  // namespace ContentCheck
