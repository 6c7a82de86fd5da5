#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content_files.h"

namespace Engine {

class Component;
class ContentLibrary;
class Loader;
class SceneObject;

/// Makes and owns the dormant originals of templates and scenes.
class ObjectBuilder {
public:
    ObjectBuilder(ContentLibrary& library, std::vector<ContentError>& errors);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    /// The files that `Template` can name.
    void SetFiles(const ContentFiles& files);
    /// Makes the objects and their components, whose fields wait for `LoadFields`.
    SceneObject& Create(const std::string& name, const ContentNode& node);
    void LoadFields();
    /// Validates the components made since the last call.
    void Validate();

private:
    struct PendingComponent {
        Component* Target;
        ContentNode Node;
    };

    ContentNode ExpandFile(const ContentNode& path, Loader& loader);
    /// Lays an object over `base`, or over the template that it names.
    ContentNode Expand(const ContentNode& node, ContentNode base, Loader& loader);
    ContentNode ExpandChildren(const ContentNode& children, const ContentNode& base, Loader& loader);
    void Build(SceneObject& object, const ContentNode& node);
    void AddComponent(SceneObject& object, const std::string& key, const ContentNode& node, Loader& loader);

    ContentLibrary& _library;
    std::vector<ContentError>& _errors;
    ContentFiles _files;
    ContentFiles _expandedFiles;
    std::vector<std::string> _filesBeingExpanded;
    std::vector<PendingComponent> _pending;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace Engine
