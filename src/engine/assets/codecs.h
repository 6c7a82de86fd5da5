/*
 * Maps C++ field types to the code that reads them from a content node and shows them to a
 * visitor, chosen at compile time by specialisation. Containers recurse through `loader.Load` and
 * the `Visit` of their elements, so nested types need no code of their own. A value may already
 * hold something when it is loaded, so lists, maps, optionals and shared pointers are emptied
 * first. Visitors are told of enumerations, assets and references, while plain numbers and texts
 * are passed over.
 */
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/loader.h"
#include "engine/assets/type_info.h"
#include "engine/core/enums.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace Engine {

/// How a value of type `T` is read from content, and what it shows a visitor. This one serves types with a field list;
/// specialise it for any other kind of field.
template <class T>
struct Codec {
    static void Load(T& value, const ContentNode& node, Loader& loader) { T::StaticType().Load(&value, node, loader); }
    static void Visit(T& value, ContentVisitor& visitor) { T::StaticType().Visit(&value, visitor); }
};

/// The base of codecs for values that hold nothing to visit.
struct LeafCodec {
    // `SequenceCodec` also tests for this base, to pass over whole lists.
    static void Visit(const auto&, ContentVisitor&) {}
};

template <>
struct Codec<bool> : LeafCodec {
    static void Load(bool& value, const ContentNode& node, Loader& loader) { value = loader.ReadBool(node); }
};

template <std::integral T>
struct Codec<T> : LeafCodec {
    static void Load(T& value, const ContentNode& node, Loader& loader) {
        // The limit is capped at what a signed 64-bit number holds. It is 255 for a `uint8_t`, but
        // 9223372036854775807 for a `uint64_t`, whose upper half cannot be written in content.
        constexpr auto kMax =
            std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max());
        value = static_cast<T>(loader.ReadInteger(node, std::numeric_limits<T>::min(), kMax));
    }
};

template <std::floating_point T>
struct Codec<T> : LeafCodec {
    static void Load(T& value, const ContentNode& node, Loader& loader) {
        value = static_cast<T>(loader.ReadNumber(node));
    }
};

template <>
struct Codec<std::string> : LeafCodec {
    static void Load(std::string& value, const ContentNode& node, Loader& loader) { value = loader.ReadText(node); }
};

template <>
struct Codec<Color> : LeafCodec {
    static void Load(Color& value, const ContentNode& node, Loader& loader) { value = loader.ReadColor(node); }
};

template <glm::length_t kLength, class T>
struct Codec<glm::vec<kLength, T>> : LeafCodec {
    static void Load(glm::vec<kLength, T>& value, const ContentNode& node, Loader& loader) {
        // The loop below indexes without a check, so it relies on getting `kLength` numbers back.
        // Integer vectors lose any fraction in the cast: 2.7 becomes 2.
        const std::vector<double> numbers = loader.ReadVector(node, kLength);
        for (glm::length_t i = 0; i < kLength; ++i) {
            value[i] = static_cast<T>(numbers[i]);
        }
    }
};

/// Written as [left, bottom, right, top].
template <>
struct Codec<Rect> : LeafCodec {
    static void Load(Rect& value, const ContentNode& node, Loader& loader) {
        const std::vector<double> edges = loader.ReadVector(node, 4);
        // [1, 2, 5, 8] becomes the corners (1, 2) and (5, 8).
        value = {Vec2(edges[0], edges[1]), Vec2(edges[2], edges[3])};
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Load(T& value, const ContentNode& node, Loader& loader) {
        value = static_cast<T>(loader.ReadEnum(node, DescribeEnum<T>()));
    }
    static void Visit(T& value, ContentVisitor& visitor) {
        // The visitor gets a number and its description, not the field itself, so it cannot change
        // the value.
        visitor.OnEnum(DescribeEnum<T>(), static_cast<std::int64_t>(value));
    }
};

/// A reference to an asset.
template <class T>
struct Codec<T*> {
    static void Load(T*& value, const ContentNode& node, Loader& loader) {
        value = Cast(loader.ReadAsset(node, T::StaticType()));
    }
    static void Visit(T*& value, ContentVisitor& visitor) {
        // An unset reference is not reported.
        if (value) {
            visitor.OnAsset(*value);
        }
    }
    // Nothing is checked here: the cast is right only because callers ask the loader for assets of
    // `T`'s own type. Casting `const` away lets one function serve pointers with and without it;
    // for a const `T` the result is const again.
    static T* Cast(const Asset* asset) { return static_cast<T*>(const_cast<Asset*>(asset)); }
};

/// A reference to an object or component, in the same scene or at the root of a template.
template <class T>
struct Codec<Ref<T>> {
    static void Load(Ref<T>& value, const ContentNode& node, Loader& loader) {
        // The function picks what the reference wants from the object it is given: the object
        // itself, or its component of type `T`.
        value.Rebind(loader.ReadObject(node, [](SceneObject& object) -> Object* {
            if constexpr (std::is_same_v<T, SceneObject>) {
                return &object;
            } else {
                return object.Get<T>();
            }
        }));
    }
    static void Visit(Ref<T>& value, ContentVisitor& visitor) { visitor.OnRef(value); }
};

/// A polymorphic node, or a shared plain struct.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Node = std::remove_const_t<T>;

    static void Load(std::shared_ptr<T>& value, const ContentNode& node, Loader& loader) {
        value = nullptr;
        // A null with a tag is not nothing, since the tag still names what to make, so it goes on
        // to be read.
        if (node.IsNull() && node.Tag().empty()) {
            return;
        }
        // Compiled only for types that have a `FromShorthand`. A result that is null or not a `T`
        // falls through to the full reading below.
        if constexpr (requires { Node::FromShorthand(node, loader); }) {
            if (node.Tag().empty()) {
                value = std::dynamic_pointer_cast<T>(Node::FromShorthand(node, loader));
            }
        }
        if (!value) {
            value = Read(node, loader);
        }
    }

    static void Visit(std::shared_ptr<T>& value, ContentVisitor& visitor) {
        if (!value) {
            return;
        }
        if constexpr (std::is_base_of_v<Record, Node>) {
            // A copying visitor gets a node of its own before it goes inside, so its changes do
            // not reach others that share the original. Two pointers to one node end up with a
            // copy each.
            if (visitor.CopiesNodes()) {
                value.reset(static_cast<T*>(CopyRecord(*value).release()));
            }
            VisitRecord(*value, visitor);
        } else {
            if (visitor.CopiesNodes()) {
                value = std::make_shared<Node>(*value);
            }
            // The cast lets pointers to const content through the same code; a visitor that means
            // to change values must copy nodes, or it changes what others share.
            Codec<Node>::Visit(const_cast<Node&>(*value), visitor);
        }
    }

private:
    static std::shared_ptr<T> Read(const ContentNode& node, Loader& loader) {
        if constexpr (std::is_base_of_v<Record, Node>) {
            // Ownership passes from the loader's record to the shared pointer. The downcast relies
            // on the loader having been asked for `Node`'s type.
            return std::shared_ptr<T>(static_cast<T*>(loader.ReadRecord(node, Node::StaticType()).release()));
        } else {
            auto value = std::make_shared<Node>();
            loader.Load(*value, node);
            return value;
        }
    }
};

/// Present when it is written, even as `{}`.
template <class T>
struct Codec<std::optional<T>> {
    static void Load(std::optional<T>& value, const ContentNode& node, Loader& loader) {
        value.reset();
        // Null leaves it empty, while `{}` is not null and gives a `T` with its defaults.
        if (!node.IsNull()) {
            loader.Load(value.emplace(T{}), node);
        }
    }
    static void Visit(std::optional<T>& value, ContentVisitor& visitor) {
        if (value) {
            Codec<T>::Visit(*value, visitor);
        }
    }
};

/// The base of codecs for sequences.
template <class T>
struct SequenceCodec {
    static void Visit(auto& values, ContentVisitor& visitor) {
        // Decided at compile time, so a long list of numbers or texts costs no loop.
        if constexpr (!std::is_base_of_v<LeafCodec, Codec<T>>) {
            for (T& value : values) {
                Codec<T>::Visit(value, visitor);
            }
        }
    }
};

/// A single value stands for a list of one; for assets, `All` stands for every asset of the type.
template <class T>
struct Codec<std::vector<T>> : SequenceCodec<T> {
    static void Load(std::vector<T>& values, const ContentNode& node, Loader& loader) {
        values.clear();
        if constexpr (std::is_pointer_v<T>) {
            // Has to come before the rule for single values, which would take the word for the
            // name of one asset.
            if (node.Text() == "All") {
                for (const Asset* asset : loader.AllAssets(std::remove_pointer_t<T>::StaticType())) {
                    values.push_back(Codec<T>::Cast(asset));
                }
                return;
            }
        }
        // A tag belongs to an element, so a tagged list is one element. For integers `5` loads as
        // one value and `[5, 6]` as two. Elements that are lists themselves need the outer
        // brackets even when alone: one `Vec2` is `[[1, 2]]`, because `[1, 2]` would be taken for
        // two elements.
        const bool isSingle = !node.Tag().empty() || node.IsScalar() || node.IsMap();
        for (const ContentNode& item : isSingle ? std::vector{node} : node.Items()) {
            T value{};
            loader.Load(value, item);
            values.push_back(std::move(value));
        }
    }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> : SequenceCodec<T> {
    static void Load(std::array<T, kSize>& values, const ContentNode& node, Loader& loader) {
        // Checked before any element is touched, so a wrong count leaves the old values whole.
        if (node.Items().size() != kSize) {
            loader.Error(node, "expected a list of " + std::to_string(kSize));
            return;
        }
        for (std::size_t i = 0; i < kSize; ++i) {
            loader.Load(values[i], node.Items()[i]);
        }
    }
};

/// Keys are texts, numbers, enumeration values or assets.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Load(OrderedMap<Key, Value>& map, const ContentNode& node, Loader& loader) {
        map.clear();
        loader.ExpectMap(node);
        for (const auto& [text, value] : node.Entries()) {
            // The scope lasts for both reads below, which ties them to this entry's key in the
            // loader.
            const Loader::FieldScope scope(loader, text);
            Key key{};
            // The key passes through its own codec as if its text were a value, so for integer
            // keys the text 3 becomes the number 3.
            loader.Load(key, value.WithText(text));
            loader.Load(map[key], value);
        }
    }
    static void Visit(OrderedMap<Key, Value>& map, ContentVisitor& visitor) {
        for (auto& [key, value] : map) {
            // Keys are visited as well, since they may be assets or enumeration values.
            Codec<Key>::Visit(key, visitor);
            Codec<Value>::Visit(value, visitor);
        }
    }
};

}  // namespace Engine
