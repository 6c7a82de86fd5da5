/*
 * Looks up texts in the current language, which is held as one index shared by every function
 * here. The index counts both the project's languages and the translations of each key, so the two
 * must be in the same order.
 */
#include "engine/assets/localization.h"

#include <set>

#include "engine/assets/content_library.h"
#include "engine/core/log.h"

namespace Engine::Localization {
namespace {

int currentIndex = 0;

std::pair<std::string, std::string> Current() {
    const auto& languages = Content().Project().Languages;
    // The index must stay below the number of languages; SetLanguage only stores positions it has
    // met in the list.
    return languages.empty() ? std::pair<std::string, std::string>() : *(languages.begin() + currentIndex);
}

}  // namespace

const std::string* Find(std::string_view key) {
    return Content().Strings().Find(key, currentIndex);
}

std::string Translate(std::string_view key) {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    // The set lasts for the whole run, so changing the language does not log a key again.
    static std::set<std::string> reported;
    if (!key.empty() && reported.emplace(key).second) {
        Log::Error("Missing translation: {}", key);
    }
    return std::string(key);
}

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const auto& [code, name] : Content().Project().Languages) {
        names.push_back(name);
    }
    return names;
}

std::string CurrentLanguage() {
    return Current().second;
}

std::string CurrentLanguageCode() {
    return Current().first;
}

bool SetLanguage(std::string_view nameOrCode) {
    int index = 0;
    for (const auto& [code, name] : Content().Project().Languages) {
        if (code == nameOrCode || name == nameOrCode) {
            // The index is stored before the event, so listeners already read the new language.
            // Choosing the current language again succeeds without an event.
            if (std::exchange(currentIndex, index) != index) {
                OnLanguageChanged().Raise();
            }
            return true;
        }
        ++index;
    }
    return false;
}

Event<>& OnLanguageChanged() {
    static Event<> event;
    return event;
}

void Reset() {
    currentIndex = 0;
}

}  // namespace Engine::Localization
