#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// The game's texts in the current language.
namespace Engine::Localization {

/// Null for an unknown key.
const std::string* Find(std::string_view key);
/// An unknown key is logged as an error, once, and stands for its own text. The empty key gives the empty text.
std::string Translate(std::string_view key);

/// English names, such as "French", in the project's order.
std::vector<std::string> Languages();
std::string CurrentLanguage();
/// In lower case, such as "fr".
std::string CurrentLanguageCode();
/// Takes a name or a code. False, and no change, for a language that the game does not have.
bool SetLanguage(std::string_view nameOrCode);
Event<>& OnLanguageChanged();

/// Back to the default language, without the event.
void Reset();

}  // namespace Engine::Localization
