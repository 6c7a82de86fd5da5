#pragma once

namespace Engine {

class ContentNode;
class Loader;
class TypeInfo;
class Validation;
template <class T>
class FieldList;

/// The base of every content type that is chosen by name: components, assets, and polymorphic nodes.
class Record {
public:
    virtual ~Record() = default;
    virtual const TypeInfo& GetType() const = 0;
};

}  // namespace Engine

/// Declares that a plain struct has a field list; `FIELDS` (engine/assets/fields.h) gives it in the source file.
///
/// Any type with a field list may also have these public members, which are called when they exist:
///  - `bool LoadShorthand(const ContentNode&, Loader&)`: sees the node first; true if it has read it.
///  - `static std::shared_ptr<Base> FromShorthand(const ContentNode&, Loader&)`: on the base of a polymorphic family,
///    makes the node for a value without a tag; null if it knows no such form.
///  - `void AfterLoad()`: its own fields are loaded; other assets may not be yet.
///  - `void Validate(Validation&) const`: all content is loaded.
#define REFLECT_STRUCT(Type)                            \
    static void ListFields(::Engine::FieldList<Type>&); \
    static const ::Engine::TypeInfo& StaticType()

/// The same for a component, asset or polymorphic node. Comes first in the class, and leaves the access public.
/// `Base` is the nearest base with a field list, or else `Engine::Component`, `Engine::Asset` or `Engine::Record`.
#define REFLECT(Type, Base)                              \
public:                                                  \
    using Super = Base;                                  \
    const ::Engine::TypeInfo& GetType() const override { \
        return StaticType();                             \
    }                                                    \
    REFLECT_STRUCT(Type)
