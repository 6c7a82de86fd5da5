/*
 * Builds the run-time description of a type, a `TypeInfo`, from its list of fields. The first call
 * of the `StaticType` that `FIELDS` defines runs `Describe`, which binds the base type and the
 * hooks and then calls `ListFields` to add the members. Each field pairs a function that locates
 * the member in an object with the `kValueOps` of its type, so code without the static type can
 * load, copy and visit it through `void*`.
 */
#pragma once

#include <type_traits>

#include "engine/assets/codecs.h"

/// Gives the field list that `REFLECT` or `REFLECT_STRUCT` declared. It drives loading, copying and validation; the
/// defaults are the members' initialisers. For source files, inside the type's namespace:
///
///     FIELDS(Lift) {
///         FIELD(Speed);
///         FIELD(_platform).Required();
///     }
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FIELDS(Type)                                                                                          \
    const ::Engine::TypeInfo& Type::StaticType() {                                                            \
        static const ::Engine::TypeInfo kType = ::Engine::FieldList<Type>::Describe(#Type);                   \
        return kType;                                                                                         \
    }                                                                                                         \
    [[maybe_unused]] static const bool FIELDS_FLAG(__COUNTER__) = ::Engine::FieldList<Type>::Register(#Type); \
    void Type::ListFields([[maybe_unused]] ::Engine::FieldList<Type>& fields)

// The lambda captures nothing, so it converts to the plain function pointer that `Add` takes. The
// owner's type comes from `fields`, which must therefore keep that name.
#define FIELD(member)             \
    fields.Add<decltype(member)>( \
        #member, [](void* owner) -> void* { return &std::remove_reference_t<decltype(fields)>::Cast(owner)->member; })
// NOLINTEND(bugprone-macro-parentheses)

#define FIELDS_FLAG(number) FIELDS_JOIN(kRegisteredType, number)
// The extra step lets `__COUNTER__` expand before it is joined: with 7 the flag is
// `kRegisteredType7`. Each `FIELDS` in a source file thus gets a flag of its own.
#define FIELDS_JOIN(a, b) a##b

namespace Engine {

template <class T>
inline constexpr ValueOps kValueOps{
    [](void* value, const ContentNode& node, Loader& loader) { Codec<T>::Load(*static_cast<T*>(value), node, loader); },
    [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
    [](void* value, ContentVisitor& visitor) { Codec<T>::Visit(*static_cast<T*>(value), visitor); },
};

/// What `FIELDS` fills in, under the name `fields`.
template <class T>
class FieldList {
public:
    // The cast from `void*` adjusts nothing, so the pointer must have been made from a `T*`, not
    // from a pointer to a base.
    static T* Cast(void* object) { return static_cast<T*>(object); }

    template <class Member>
    FieldInfo& Add(std::string_view member, void* (*locate)(void*)) {
        return _type.AddField(member, locate, &kValueOps<Member>);
    }

    /// Also accepts the fields as a list in their order, `[1, 3]`, and a single value for the first field.
    void Positional() { _type.IsPositional = true; }

    static TypeInfo Describe(std::string_view name) {
        FieldList list;
        list._type.Name = name;
        list.BindHierarchy();
        list.BindHooks();
        T::ListFields(list);
        // A member of a local is not moved by itself on return, hence the explicit move.
        return std::move(list._type);
    }

    /// Only records are ever looked up by name.
    static bool Register(std::string_view name) {
        // Passes the address of `StaticType` without calling it, so registering does not build the
        // description. For other types the flag is false.
        return std::is_base_of_v<Record, T> && TypeInfo::Register(name, &T::StaticType);
    }

private:
    void BindHierarchy() {
        if constexpr (requires { T::Super::StaticType(); }) {
            _type.Base = &T::Super::StaticType();
            // A base may lie at another address within the object, so the step from `T` to its
            // base needs this typed cast.
            _type.ToBase = [](void* object) -> void* { return static_cast<T::Super*>(Cast(object)); };
        }
        if constexpr (std::is_base_of_v<Record, T>) {
            _type.FromRecord = [](Record* record) -> void* { return static_cast<T*>(record); };
            // Abstract records and those without a default constructor get no `Construct` here.
            if constexpr (std::is_default_constructible_v<T>) {
                _type.Construct = []() -> Record* { return new T(); };
            }
        }
    }

    void BindHooks() {
        // Each hook is optional and bound only if it can be called from here; a private one counts
        // as absent unless this class is a friend. Inherited hooks are found too.
        if constexpr (requires { &T::LoadShorthand; }) {
            _type.LoadShorthand = [](void* object, const ContentNode& node, Loader& loader) {
                return Cast(object)->LoadShorthand(node, loader);
            };
        }
        if constexpr (requires(T& object) { object.AfterLoad(); }) {
            _type.AfterLoad = [](void* object) { Cast(object)->AfterLoad(); };
        }
        if constexpr (requires(const T& object, Validation& check) { object.Validate(check); }) {
            _type.Validate = [](const void* object, Validation& check) {
                static_cast<const T*>(object)->Validate(check);
            };
        }
    }

    TypeInfo _type;
};

}  // namespace Engine
