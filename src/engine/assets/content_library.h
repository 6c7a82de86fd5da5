#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/content_files.h"
#include "engine/assets/project_settings.h"
#include "engine/assets/string_table.h"

namespace Engine {

class ObjectBuilder;
class SceneObject;

/// Everything under a content folder, loaded and checked: assets, templates, scenes and texts.
class ContentLibrary {
public:
    /// Adds assets that are not written in YAML, such as pictures and sounds, by calling `Add`.
    using Source = void (*)(ContentLibrary& library);

    ContentLibrary();
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// For a static initialiser: `const bool kRegistered = ContentLibrary::AddSource(&AddSprites);`
    static bool AddSource(Source source);

    /// Call once. False if there are `Errors`; whatever was sound is loaded all the same.
    bool Load(const std::filesystem::path& folder, const std::filesystem::path& bakedFolder);
    bool IsLoaded() const { return !_folder.empty(); }
    const std::vector<ContentError>& Errors() const { return _errors; }
    void AddError(ContentError error) { _errors.push_back(std::move(error)); }

    const std::filesystem::path& Folder() const { return _folder; }
    const std::filesystem::path& BakedFolder() const { return _bakedFolder; }
    const ProjectSettings& Project() const { return _project; }
    const StringTable& Strings() const { return _strings; }

    void Add(std::string name, std::unique_ptr<Asset> asset, ContentNode node = {});
    /// Takes over an asset that was written in place and has no name.
    const Asset* Adopt(std::unique_ptr<Record> asset, ContentNode node);

    /// Null when no asset of the type has that name.
    const Asset* Find(std::string_view name, const TypeInfo& type) const;
    template <class T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(Find(name, T::StaticType()));
    }

    /// Every named asset of a type: by file name, then as written.
    std::vector<const Asset*> All(const TypeInfo& type) const;
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> assets;
        for (const Asset* asset : All(T::StaticType())) {
            assets.push_back(static_cast<const T*>(asset));
        }
        return assets;
    }

    /// The dormant original of a template or scene, by its path without ".yaml", such as "templates/ui/button".
    SceneObject* FindTemplate(std::string_view path) const;
    const std::map<std::string, SceneObject*, std::less<>>& Templates() const { return _templates; }

    /// Loads assets, or one dormant object, from a text, for tests and tools. Throws at the first fault.
    void AddAssets(const std::string& yaml);
    SceneObject& AddTemplate(const std::string& yaml);

private:
    struct Entry {
        std::unique_ptr<Asset> Value;
        ContentNode Node;
    };

    void CreateAssets(const std::vector<ContentNode>& files);
    void CreateTemplates(const ContentFiles& files);
    void LoadAssets(std::size_t first);
    void ValidateAssets(std::size_t first);
    void ThrowNewErrors(std::size_t known);

    std::filesystem::path _folder;
    std::filesystem::path _bakedFolder;
    std::vector<ContentError> _errors;
    ProjectSettings _project;
    StringTable _strings;
    std::vector<Entry> _assets;
    std::multimap<std::string, const Asset*, std::less<>> _assetsByName;
    std::unique_ptr<ObjectBuilder> _builder;
    std::map<std::string, SceneObject*, std::less<>> _templates;
};

/// The game's library. Empty until the application, a tool or a test has loaded it.
ContentLibrary& Content();

}  // namespace Engine
