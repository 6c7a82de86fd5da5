#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/reflect.h"

namespace Engine {

class Asset;
class RefBase;
struct EnumInfo;

/// Is shown everything that the field lists reach from a value. Assets and objects are reported, not entered.
class ContentVisitor {
public:
    virtual ~ContentVisitor() = default;

    virtual void OnRecord(const TypeInfo&, void*) {}
    virtual void OnAsset(const Asset&) {}
    virtual void OnRef(RefBase&) {}
    virtual void OnEnum(const EnumInfo&, std::int64_t) {}
    /// Whether polymorphic nodes are replaced by copies of their own before they are entered.
    virtual bool CopiesNodes() const { return false; }
};

/// What can be done with a value of one C++ type, behind `void*`.
struct ValueOps {
    void (*Load)(void* value, const ContentNode& node, Loader& loader);
    void (*Assign)(void* value, const void* source);
    void (*Visit)(void* value, ContentVisitor& visitor);
};

struct FieldInfo {
    std::string Key;  ///< The member's name, without a leading underscore and capitalised.
    void* (*Locate)(void* owner) = nullptr;
    const ValueOps* Ops = nullptr;
    bool IsRequired = false;

    /// Leaving the field out, or empty, is an error.
    FieldInfo& Required() {
        IsRequired = true;
        return *this;
    }
    /// Gives the field another key in content files.
    FieldInfo& As(std::string key) {
        Key = std::move(key);
        return *this;
    }
};

/// A type's field list, and what follows from it: loading, copying, visiting. `void*` is an object of this very type.
class TypeInfo {
public:
    using Getter = const TypeInfo& (*)();

    std::string_view Name;
    const TypeInfo* Base = nullptr;
    std::vector<FieldInfo> Fields;
    bool IsPositional = false;

    void* (*ToBase)(void*) = nullptr;
    void* (*FromRecord)(Record*) = nullptr;
    Record* (*Construct)() = nullptr;  ///< Null for an abstract type and for a plain struct.
    bool (*LoadShorthand)(void*, const ContentNode&, Loader&) = nullptr;
    void (*AfterLoad)(void*) = nullptr;
    void (*Validate)(const void*, Validation&) = nullptr;

    static bool Register(std::string_view name, Getter getter);
    /// Null for an unknown name.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered type, by name.
    static std::vector<const TypeInfo*> All();

    bool IsA(const TypeInfo& other) const;
    FieldInfo& AddField(std::string_view member, void* (*locate)(void*), const ValueOps* ops);

    void Load(void* object, const ContentNode& node, Loader& loader) const;
    void CopyFields(void* object, void* source) const;
    void Visit(void* object, ContentVisitor& visitor) const;
};

void LoadRecord(Record& record, const ContentNode& node, Loader& loader);
void VisitRecord(const Record& record, ContentVisitor& visitor);
/// A new record of the same type with the same listed fields; all others have their defaults.
std::unique_ptr<Record> CopyRecord(const Record& record);

}  // namespace Engine
