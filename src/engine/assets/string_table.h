#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/assets/reflect.h"

namespace Engine {

/// Every text of the game by key, in every language.
class StringTable {
public:
    /// One text for each language, in the project's order.
    using Translations = std::vector<std::string>;

    /// Adds a file of entries `Key: {en: ..., fr: ...}`. A missing language is an error; `Key: text` serves them all.
    void AddFile(const ContentNode& file, Loader& loader);

    bool Contains(std::string_view key) const { return _texts.contains(key); }
    /// Null for an unknown key.
    const std::string* Find(std::string_view key, int language) const;
    const std::map<std::string, Translations, std::less<>>& Texts() const { return _texts; }
    /// Where a text was written, for errors.
    ContentNode PlaceOf(std::string_view key) const;

private:
    std::vector<ContentNode> _files;
    std::map<std::string, Translations, std::less<>> _texts;
};

}  // namespace Engine
