/*
 * Builds trees of scene objects from content in three phases. Create first expands the node, which
 * merges templates and child overrides into one plain map, and then makes the objects and attaches
 * their components. The components wait in _pending until LoadFields fills them, so that
 * references can find objects made by then. Validate comes last and empties the list.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/codecs.h"
#include "engine/assets/content_library.h"
#include "engine/assets/validate.h"
#include "engine/scene/layers.h"

namespace Engine {
namespace {

template <class T>
T Read(const ContentNode& node, Loader& loader) {
    T value{};
    loader.Load(value, node);
    return value;
}

/// False if `key` is no property of an object, and so must be a component.
bool LoadProperty(SceneObject& object, const std::string& key, const ContentNode& node, Loader& loader) {
    if (key == "Position") {
        object.SetLocalPosition(Read<Vec2>(node, loader));
    } else if (key == "Rotation") {
        object.SetLocalRotation(Read<float>(node, loader));
    } else if (key == "Scale") {
        object.SetLocalScale(Read<Vec2>(node, loader));
    } else if (key == "Active") {
        object.SetActive(loader.ReadBool(node));
    } else if (key == "Layer") {
        object.SetLayer(Layers::Read(node, loader));
    } else if (key == "Tag") {
        object.Tag = loader.ReadText(node);
    } else {
        return false;
    }
    return true;
}

ContentNode ValueOf(const ContentNode& map, std::string_view key) {
    const ContentNode* value = map.Find(key);
    // An absent key gives a default node in place of a null pointer, so callers can pass the
    // result straight on.
    return value ? *value : ContentNode();
}

/// "A/B: x" is short for "A: {Children: {B: x}}".
ContentNode NestUnder(const std::string& path, const ContentNode& node) {
    // The wrapper loses the tag but the inner node keeps it, so a "remove" on "A/B" strikes B and
    // not A. Longer paths unwind one step at a time: "A/B/C" leaves "B/C" as the key here, which
    // ExpandChildren splits again.
    const ContentNode plain = node.WithTag("");
    return plain.WithEntries({{"Children", plain.WithEntries({{path, node}})}});
}

}  // namespace

ObjectBuilder::ObjectBuilder(ContentLibrary& library, std::vector<ContentError>& errors)
    : _library(library), _errors(errors) {}

ObjectBuilder::~ObjectBuilder() = default;

void ObjectBuilder::SetFiles(const ContentFiles& files) {
    for (const auto& [path, root] : files) {
        if (path.starts_with("templates/") || path.starts_with("scenes/")) {
            _files.emplace(path, root);
        }
    }
}

SceneObject& ObjectBuilder::Create(const std::string& name, const ContentNode& node) {
    Loader loader(_library, _errors);
    // Each root has its own allocation, so the returned reference stays valid while the vector
    // grows.
    SceneObject& root = *_roots.emplace_back(std::make_unique<SceneObject>(name));
    Build(root, Expand(node, {}, loader));
    return root;
}

ContentNode ObjectBuilder::ExpandFile(const ContentNode& path, Loader& loader) {
    if (const auto known = _expandedFiles.find(path.Text()); known != _expandedFiles.end()) {
        return known->second;
    }
    const auto file = _files.find(path.Text());
    // A file that is still being expanded is on the stack, so if A uses B and B uses A, the second
    // request for A ends here instead of recursing forever. The object then gets an empty base.
    if (file == _files.end() || std::ranges::count(_filesBeingExpanded, path.Text()) > 0) {
        const Loader::FieldScope scope(loader, "Template");
        loader.Error(path, fmt::format("there is no template '{}', or it contains itself", path.Text()));
        return {};
    }
    _filesBeingExpanded.push_back(path.Text());
    const ContentNode expanded = Expand(file->second, {}, loader);
    _filesBeingExpanded.pop_back();
    return _expandedFiles[path.Text()] = expanded;
}

ContentNode ObjectBuilder::Expand(const ContentNode& node, ContentNode base, Loader& loader) {
    if (!loader.ExpectMap(node)) {
        return base;
    }
    if (const ContentNode* path = node.Find("Template")) {
        // A named template replaces the base that was passed in, so an overriding child that names
        // one inherits nothing from the child it overrides.
        base = ExpandFile(*path, loader);
    }
    const ContentNode children = ExpandChildren(ValueOf(node, "Children"), ValueOf(base, "Children"), loader);
    // Children are left out because ExpandChildren merges them by its own rules for paths and
    // removal. Template has done its work by now, and Build would take it for a component.
    std::vector<ContentNode::Entry> entries =
        ContentNode::Merge(base.Without("Children"), node.Without("Children").Without("Template")).Entries();
    // Added last, so an object's own properties and components come before its children.
    entries.emplace_back("Children", children);
    return node.WithEntries(std::move(entries));
}

ContentNode ObjectBuilder::ExpandChildren(const ContentNode& children, const ContentNode& base, Loader& loader) {
    if (!loader.ExpectMap(children)) {
        return base;
    }
    std::vector<ContentNode::Entry> entries = base.Entries();
    for (const auto& [path, written] : children.Entries()) {
        const std::size_t slash = path.find('/');
        const std::string name = path.substr(0, slash);
        const ContentNode child = slash == std::string::npos ? written : NestUnder(path.substr(slash + 1), written);
        const bool removes = child.Tag() == "remove";
        const auto existing = std::ranges::find(entries, name, &ContentNode::Entry::first);
        // Only a plain name can add a child; a path or a removal needs one that exists. With a
        // base child Arm, "Arm/Hand: x" becomes Arm with {Children: {Hand: x}}, laid over the
        // existing Arm.
        if (existing == entries.end() && (removes || slash != std::string::npos)) {
            loader.Error(written, fmt::format("there is no child '{}' to change", name));
        } else if (existing == entries.end()) {
            // The new child joins `entries` at once, so a later path in the same map can change
            // it.
            entries.emplace_back(name, Expand(child, {}, loader));
        } else if (removes) {
            entries.erase(existing);
        } else {
            existing->second = Expand(child, existing->second, loader);
        }
    }
    return children.WithEntries(std::move(entries));
}

void ObjectBuilder::Build(SceneObject& object, const ContentNode& node) {
    // Each object gets a fresh loader, so error paths start at the object's own keys and not at
    // the root.
    Loader loader(_library, _errors);
    for (const auto& [key, value] : node.Entries()) {
        const Loader::FieldScope scope(loader, key);
        if (key == "Children") {
            for (const auto& [name, child] : value.Entries()) {
                Build(SceneObject::Create(name, &object), child);
            }
        } else if (!LoadProperty(object, key, value, loader)) {
            AddComponent(object, key, value, loader);
        }
    }
}

void ObjectBuilder::AddComponent(SceneObject& object, const std::string& key, const ContentNode& node, Loader& loader) {
    // "BoxCollider#2" is a second component of the same type.
    const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->IsA(Component::StaticType()) || !type->Construct) {
        loader.Error(node, "is neither a component nor a property of an object");
        return;
    }
    // The cast relies on the IsA check above.
    std::unique_ptr<Component> component(static_cast<Component*>(type->Construct()));
    // The list keeps a bare pointer, so the component must live until Validate has run.
    _pending.push_back({&object.Attach(std::move(component)), node});
}

void ObjectBuilder::LoadFields() {
    for (const auto& [component, node] : _pending) {
        // The owner is the scope, so object names in the fields are resolved from where the
        // component sits.
        Loader loader(_library, _errors, &component->Owner());
        const Loader::FieldScope scope(loader, component->GetType().Name);
        LoadRecord(*component, node, loader);
    }
}

void ObjectBuilder::Validate() {
    // LoadFields leaves the list filled because this step needs the same nodes. Calling LoadFields
    // again before this would load the same components again.
    for (const auto& [component, node] : std::exchange(_pending, {})) {
        ValidateRecord(*component, Validation(_library, _errors, std::string(component->GetType().Name), node));
    }
}

}  // namespace Engine
