/*
 * Collects the texts of all files under their keys. Each entry becomes one string per project
 * language, in the project's order, so the project's languages must be loaded before AddFile is
 * called.
 */
#include "engine/assets/string_table.h"

#include "engine/assets/content_library.h"
#include "engine/assets/loader.h"

namespace Engine {
namespace {

StringTable::Translations ReadTranslations(const ContentNode& node, Loader& loader) {
    const auto& languages = loader.Library().Project().Languages;
    StringTable::Translations translations;
    for (const auto& [code, name] : languages) {
        const ContentNode* text = node.IsScalar() ? &node : node.Find(code);
        if (!text || text->IsNull()) {
            loader.Error(node, "has no text in " + name);
        }
        // A missing text still takes its place as an empty string; otherwise later languages would
        // move down one index.
        translations.push_back(text ? loader.ReadText(*text) : std::string());
    }
    // An unquoted comma splits a text: {en: Hi, you} reads as the keys "en" and "you", and the
    // second is caught here.
    for (const auto& [code, text] : node.Entries()) {
        if (!languages.Contains(code)) {
            loader.Error(text, "'" + code + "' is no language; a text with a comma needs quotes");
        }
    }
    return translations;
}

}  // namespace

void StringTable::AddFile(const ContentNode& file, Loader& loader) {
    loader.ExpectMap(file);
    _files.push_back(file);
    for (const auto& [key, node] : file.Entries()) {
        const Loader::FieldScope scope(loader, key);
        // The first file's text stays. A duplicate is still read in full, so its own faults are
        // reported too.
        if (!_texts.emplace(key, ReadTranslations(node, loader)).second) {
            loader.Error(node, "another file has this key too");
        }
    }
}

const std::string* StringTable::Find(std::string_view key, int language) const {
    const auto found = _texts.find(key);
    return found != _texts.end() && language < std::ssize(found->second) ? &found->second[language] : nullptr;
}

ContentNode StringTable::PlaceOf(std::string_view key) const {
    // Files are searched in the order they were added, so a duplicated key leads to the file whose
    // text was kept.
    for (const ContentNode& file : _files) {
        if (const ContentNode* node = file.Find(key)) {
            return *node;
        }
    }
    return {};
}

}  // namespace Engine
