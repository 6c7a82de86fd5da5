/*
 * Turns parsed YAML into assets and templates in stages: create the objects, load their fields,
 * then validate them. `Load` runs the stages for a whole content folder, while `AddAssets` and
 * `AddTemplate` run them for a single text. The stages share `_errors`, to which faults are
 * appended without stopping the work, and `_assets`, which owns the assets in order of creation. A
 * stage is told the index at which its assets start, so earlier ones are not loaded twice.
 */
#include "engine/assets/content_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/codecs.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/validate.h"

namespace Engine {
namespace {

using WrittenAssets = std::multimap<std::string, ContentNode, std::less<>>;

// A static inside a function is built at the first call, so `AddSource` works from static
// initialisers whatever order the source files are initialised in.
std::vector<ContentLibrary::Source>& Sources() {
    static std::vector<ContentLibrary::Source> sources;
    return sources;
}

std::vector<ContentNode> FilesBelow(const ContentFiles& files, std::string_view folder) {
    std::vector<ContentNode> found;
    for (const auto& [path, root] : files) {
        if (path.starts_with(folder)) {
            found.push_back(root);
        }
    }
    return found;
}

/// Lays an asset over the one that it `Extends`.
ContentNode Inherit(const ContentNode& node, const WrittenAssets& written, Loader& loader, int depth = 0) {
    // Ends a chain that leads back to itself: a call at depth 17 skips the loop below and reports
    // the error instead of recursing on.
    constexpr int kDeepestChain = 16;
    const ContentNode* baseName = node.Find("Extends");
    if (!baseName) {
        return node;
    }
    const auto [first, last] = written.equal_range(baseName->Text());
    // Names are only unique within a type, and a candidate may have its type from its own base.
    for (auto base = first; base != last && depth <= kDeepestChain; ++base) {
        const ContentNode inherited = Inherit(base->second, written, loader, depth + 1);
        if (node.Tag().empty() || inherited.Tag().empty() || inherited.Tag() == node.Tag()) {
            // `Merge` drops the base when the upper node has a tag that the base lacks. The base
            // therefore takes the node's tag first: a node tagged `!Lift` over an untagged base
            // still inherits its entries.
            return ContentNode::Merge(node.Tag().empty() ? inherited : inherited.WithTag(node.Tag()),
                                      node.Without("Extends"));
        }
    }
    loader.Error(*baseName, fmt::format("there is no '{}' to extend, or it extends itself", baseName->Text()));
    return node.Without("Extends");
}

}  // namespace

ContentLibrary::ContentLibrary() : _builder(std::make_unique<ObjectBuilder>(*this, _errors)) {}

ContentLibrary::~ContentLibrary() = default;

bool ContentLibrary::AddSource(Source source) {
    Sources().push_back(source);
    return true;
}

bool ContentLibrary::Load(const std::filesystem::path& folder, const std::filesystem::path& bakedFolder) {
    _folder = folder;
    _bakedFolder = bakedFolder;
    const ContentFiles files = ReadContentFiles(folder, _errors);
    Loader loader(*this, _errors);
    // The project comes first because `CreateTemplates` reads its scene lists.
    if (const auto project = files.find("project"); project != files.end()) {
        loader.Load(_project, project->second);
    } else {
        AddError({(folder / "project.yaml").string(), 0, "", "is missing"});
    }
    for (const ContentNode& file : FilesBelow(files, "text/")) {
        _strings.AddFile(file, loader);
    }
    // Sources run before `firstWritten` is taken, so the assets they add are skipped by
    // `LoadAssets` and `ValidateAssets` but already take part in the check for names in use.
    for (const Source source : Sources()) {
        source(*this);
    }

    // Everything exists before any field is read, so references may point anywhere, also in circles.
    const std::size_t firstWritten = _assets.size();
    CreateAssets(FilesBelow(files, "settings/"));
    CreateTemplates(files);
    LoadAssets(firstWritten);
    _builder->LoadFields();
    ValidateAssets(firstWritten);
    _builder->Validate();
    return _errors.empty();
}

// Works in two passes: the first gathers the entries of all the files, so `Extends` may name an
// asset from a later file, and the second creates the assets. The gathered entries live only for
// this call, so `Extends` cannot reach assets from an earlier one.
void ContentLibrary::CreateAssets(const std::vector<ContentNode>& files) {
    Loader loader(*this, _errors);
    WrittenAssets written;
    for (const ContentNode& file : files) {
        loader.ExpectMap(file);
        written.insert(file.Entries().begin(), file.Entries().end());
    }
    for (const ContentNode& file : files) {
        for (const auto& [name, own] : file.Entries()) {
            // Such an entry becomes no asset, but it is in `written` and can still be extended.
            if (name.starts_with('_')) {
                continue;
            }
            const Loader::FieldScope scope(loader, name);
            const ContentNode node = Inherit(own, written, loader);
            const TypeInfo* type = loader.ReadType(node, Asset::StaticType());
            // Assets may share a name if their types differ. When the name is refused, the earlier
            // asset stays and this one is not created.
            if (type && Find(name, *type)) {
                loader.Error(node, fmt::format("another {} has this name", type->Name));
            } else if (type) {
                Add(name, std::unique_ptr<Asset>(static_cast<Asset*>(type->Construct())), node);
            }
        }
    }
}

void ContentLibrary::CreateTemplates(const ContentFiles& files) {
    _builder->SetFiles(files);
    for (const auto& [path, root] : files) {
        if (path.starts_with("templates/")) {
            // The object is named after the last part of the path: "templates/ui/button" gives
            // "button", while the map keeps the full path.
            _templates.emplace(path, &_builder->Create(path.substr(path.rfind('/') + 1), root));
        }
    }
    for (const ProjectSettings::SceneList* scenes : {&_project.Scenes, &_project.PhoneScenes}) {
        for (const auto& [name, path] : *scenes) {
            if (const auto file = files.find(path); file != files.end()) {
                _templates.emplace(path, &_builder->Create(name, file->second));
            } else {
                AddError({"project.yaml", 0, name, fmt::format("there is no file {}.yaml", path)});
            }
        }
    }
}

void ContentLibrary::LoadAssets(std::size_t first) {
    Loader loader(*this, _errors);
    // Assets written in place are appended meanwhile, already loaded.
    const std::size_t end = _assets.size();
    for (std::size_t i = first; i < end; ++i) {
        // Refers to the asset itself and not to its entry, because `_assets` may grow during
        // `LoadRecord` and move its entries.
        Asset& asset = *_assets[i].Value;
        const Loader::FieldScope scope(loader, asset.AssetName());
        // The node is copied for the same reason: a reference into `_assets` could dangle halfway
        // through the load.
        LoadRecord(asset, ContentNode(_assets[i].Node), loader);
    }
}

void ContentLibrary::ValidateAssets(std::size_t first) {
    // The size is read anew on each round, so assets appended while fields were loading are
    // validated too.
    for (std::size_t i = first; i < _assets.size(); ++i) {
        Entry& entry = _assets[i];
        // The exchange leaves an empty node behind, so the entry gives up its hold on the YAML
        // tree once it is checked.
        ValidateRecord(*entry.Value,
                       Validation(*this, _errors, entry.Value->AssetName(), std::exchange(entry.Node, {})));
    }
}

void ContentLibrary::Add(std::string name, std::unique_ptr<Asset> asset, ContentNode node) {
    asset->_assetName = name;
    // The pointer is taken before the asset moves into `_assets`. It stays valid as the vector
    // grows, since only the owning pointers move.
    _assetsByName.emplace(std::move(name), asset.get());
    _assets.push_back({std::move(asset), std::move(node)});
}

// The record must really be an `Asset`, as the cast is unchecked. It is not entered in
// `_assetsByName`, so `Find` does not return it, and without a name `All` skips it too. Null is
// passed through.
const Asset* ContentLibrary::Adopt(std::unique_ptr<Record> asset, ContentNode node) {
    if (!asset) {
        return nullptr;
    }
    _assets.push_back({std::unique_ptr<Asset>(static_cast<Asset*>(asset.release())), std::move(node)});
    return _assets.back().Value.get();
}

const Asset* ContentLibrary::Find(std::string_view name, const TypeInfo& type) const {
    // Several assets can have this name; the first one of a fitting type is returned.
    const auto [first, last] = _assetsByName.equal_range(name);
    const auto found = std::find_if(first, last, [&](const auto& named) { return named.second->GetType().IsA(type); });
    return found == last ? nullptr : found->second;
}

std::vector<const Asset*> ContentLibrary::All(const TypeInfo& type) const {
    std::vector<const Asset*> assets;
    for (const Entry& entry : _assets) {
        if (!entry.Value->AssetName().empty() && entry.Value->GetType().IsA(type)) {
            assets.push_back(entry.Value.get());
        }
    }
    return assets;
}

SceneObject* ContentLibrary::FindTemplate(std::string_view path) const {
    const auto found = _templates.find(path);
    return found == _templates.end() ? nullptr : found->second;
}

void ContentLibrary::AddAssets(const std::string& yaml) {
    const std::size_t knownErrors = _errors.size();
    const std::size_t first = _assets.size();
    CreateAssets({ContentNode::Parse(yaml, "(text)", _errors)});
    LoadAssets(first);
    ValidateAssets(first);
    ThrowNewErrors(knownErrors);
}

// The object is not entered in `_templates`, so `FindTemplate` does not know it; the caller has
// only the returned reference.
SceneObject& ContentLibrary::AddTemplate(const std::string& yaml) {
    const std::size_t knownErrors = _errors.size();
    SceneObject& root = _builder->Create("Root", ContentNode::Parse(yaml, "(text)", _errors));
    _builder->LoadFields();
    _builder->Validate();
    ThrowNewErrors(knownErrors);
    return root;
}

void ContentLibrary::ThrowNewErrors(std::size_t known) {
    if (_errors.size() > known) {
        // The message is copied before `resize` destroys the error. With 2 known errors and 5 now,
        // the third is thrown and the list goes back to 2.
        const std::string first = _errors[known].ToString();
        _errors.resize(known);
        throw std::invalid_argument(first);
    }
}

ContentLibrary& Content() {
    // Never destroyed, so that nothing in static storage can outlive the assets it points to.
    static auto* library = new ContentLibrary();
    return *library;
}

}  // namespace Engine
