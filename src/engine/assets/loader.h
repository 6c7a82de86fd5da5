#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/assets/reflect.h"
#include "engine/core/color.h"

namespace Engine {

class Asset;
class ContentLibrary;
class Object;
class SceneObject;
struct EnumInfo;

template <class T>
struct Codec;

/// Turns nodes into values. A fault is recorded with its place and loading goes on, so one pass reports them all.
class Loader {
public:
    /// Names the field that errors are reported under, for as long as it lives.
    class FieldScope {
    public:
        FieldScope(Loader& loader, std::string_view key) : _loader(loader) { _loader._path.push_back(key); }
        ~FieldScope() { _loader._path.pop_back(); }
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        Loader& _loader;
    };

    /// References to objects by name are looked for around `scope`.
    Loader(ContentLibrary& library, std::vector<ContentError>& errors, SceneObject* scope = nullptr)
        : _library(library), _errors(errors), _scope(scope) {}

    ContentLibrary& Library() const { return _library; }
    void Error(const ContentNode& node, std::string message);

    /// Loads a value of any type that a field can have.
    template <class T>
    void Load(T& value, const ContentNode& node) {
        Codec<T>::Load(value, node, *this);
    }

    bool ReadBool(const ContentNode& node);
    std::int64_t ReadInteger(const ContentNode& node, std::int64_t min, std::int64_t max);
    double ReadNumber(const ContentNode& node);
    std::string ReadText(const ContentNode& node);
    /// A list of `count` numbers, or one number for all of them.
    std::vector<double> ReadVector(const ContentNode& node, int count);
    Color ReadColor(const ContentNode& node);
    /// A name, or a list of flags.
    std::int64_t ReadEnum(const ContentNode& node, const EnumInfo& info);
    /// A name, or the fields of an asset written in place.
    const Asset* ReadAsset(const ContentNode& node, const TypeInfo& type);
    std::vector<const Asset*> AllAssets(const TypeInfo& type) const;
    /// A node of the type that the tag names, or else of `base` itself.
    std::unique_ptr<Record> ReadRecord(const ContentNode& node, const TypeInfo& base);
    /// `pick` answers with the object itself or one of its components, or null when the object will not do.
    Object* ReadObject(const ContentNode& node, Object* (*pick)(SceneObject&));
    /// The type that the node's tag names, if it can be made and is a `base`.
    const TypeInfo* ReadType(const ContentNode& node, const TypeInfo& base);
    bool ExpectMap(const ContentNode& node);

private:
    ContentLibrary& _library;
    std::vector<ContentError>& _errors;
    SceneObject* _scope;
    std::vector<std::string_view> _path;
};

/// Handed to `Validate`, to report what no single field can tell.
class Validation {
public:
    Validation(const ContentLibrary& library, std::vector<ContentError>& errors, std::string owner, ContentNode node)
        : _library(library), _errors(errors), _owner(std::move(owner)), _node(std::move(node)) {}

    const ContentLibrary& Library() const { return _library; }
    void Error(std::string_view field, std::string message);
    /// Reports `message` unless `condition` holds.
    void Require(bool condition, std::string_view field, std::string_view message);
    /// Reports a translation key that no string table has. An empty key is no text, and passes.
    void RequireText(std::string_view field, const std::string& key);

private:
    const ContentLibrary& _library;
    std::vector<ContentError>& _errors;
    std::string _owner;
    ContentNode _node;
};

}  // namespace Engine
