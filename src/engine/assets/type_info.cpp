/*
 * Loads, copies and visits objects through their types' field lists. The record functions ask a
 * record for its `TypeInfo` and convert the pointer, since the methods behind them take a `void*`
 * to that very type. Unless a shorthand takes the node, loading binds the fields to their
 * addresses in the object, turns positional values into a map, and lets each field's `Ops` read
 * its value. Problems in content go to the loader, while a duplicate type name or an impossible
 * copy throws.
 */
#include "engine/assets/type_info.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "engine/assets/loader.h"

namespace Engine {
namespace {

// Being a local static, the map exists from the first call on, so types can register while other
// globals are still being initialised. It keeps only views of the names, whose text must outlive
// it.
std::map<std::string_view, TypeInfo::Getter>& Registry() {
    static std::map<std::string_view, TypeInfo::Getter> registry;
    return registry;
}

struct BoundField {
    const FieldInfo* Info;
    void* Value;
};

/// Inherited fields come first.
template <class Action>
void ForEachField(const TypeInfo& type, void* object, const Action& action) {
    if (type.Base) {
        // A base may lie at another address within the object, so the pointer is converted before
        // the base's fields are located.
        ForEachField(*type.Base, type.ToBase(object), action);
    }
    for (const FieldInfo& field : type.Fields) {
        action(BoundField{&field, field.Locate(object)});
    }
}

std::vector<BoundField> BindFields(const TypeInfo& type, void* object) {
    std::vector<BoundField> fields;
    ForEachField(type, object, [&fields](BoundField field) { fields.push_back(field); });
    return fields;
}

std::string KeysOf(const std::vector<BoundField>& fields) {
    std::string keys;
    for (const BoundField& field : fields) {
        keys += (keys.empty() ? "" : ", ") + field.Info->Key;
    }
    return keys;
}

/// Rewrites a list, or a single value, as a map of the first fields.
ContentNode NameByPosition(const ContentNode& node, const std::vector<BoundField>& fields, Loader& loader) {
    const std::vector<ContentNode> values = node.IsList() ? node.Items() : std::vector{node.WithTag("")};
    if (values.size() > fields.size()) {
        loader.Error(node, fmt::format("expected at most {} values: {}", fields.size(), KeysOf(fields)));
    }
    std::vector<ContentNode::Entry> entries;
    // Surplus values are dropped, and fields beyond the last value get no entry: two values for
    // three fields name the first two, and the third is then missing if it is required.
    for (std::size_t i = 0; i < std::min(values.size(), fields.size()); ++i) {
        entries.emplace_back(fields[i].Info->Key, values[i]);
    }
    return node.WithEntries(std::move(entries));
}

void LoadFields(const TypeInfo& type, const std::vector<BoundField>& fields, const ContentNode& map, Loader& loader) {
    for (const auto& [key, value] : map.Entries()) {
        const Loader::FieldScope scope(loader, key);
        // The first match wins, so a key used by both a base and a derived type reaches the base's
        // field.
        const auto field = std::ranges::find(fields, key, [](BoundField f) -> const auto& { return f.Info->Key; });
        if (field == fields.end()) {
            loader.Error(value, fmt::format("{} has no such field; it has {}", type.Name, KeysOf(fields)));
        } else {
            field->Info->Ops->Load(field->Value, value, loader);
        }
    }
    for (const BoundField& field : fields) {
        const ContentNode* value = field.Info->IsRequired ? map.Find(field.Info->Key) : &map;
        // A null that carries a tag counts as present. The error is placed on the map, as there
        // may be no value to point to.
        if (field.Info->IsRequired && (!value || (value->IsNull() && value->Tag().empty()))) {
            const Loader::FieldScope scope(loader, field.Info->Key);
            loader.Error(map, "required, but missing");
        }
    }
}

}  // namespace

bool TypeInfo::Register(std::string_view name, Getter getter) {
    if (!Registry().emplace(name, getter).second) {
        throw std::logic_error(fmt::format("Two content types are named {}", name));
    }
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, getter] : Registry()) {
        types.push_back(&getter());
    }
    return types;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, so each needs a single `TypeInfo`.
    return this == &other || (Base && Base->IsA(other));
}

FieldInfo& TypeInfo::AddField(std::string_view member, void* (*locate)(void*), const ValueOps* ops) {
    // `_speed` becomes `Speed`, and only one underscore goes. At least one character must remain,
    // because the next line changes the first.
    std::string key(member.substr(member.starts_with('_') ? 1 : 0));
    key.front() = static_cast<char>(std::toupper(key.front()));
    // The reference holds only until the next field is added, which may move the list.
    return Fields.emplace_back(FieldInfo{std::move(key), locate, ops});
}

void TypeInfo::Load(void* object, const ContentNode& node, Loader& loader) const {
    // A shorthand that returns true has dealt with the node, and the check for required fields is
    // skipped.
    if (!LoadShorthand || !LoadShorthand(object, node, loader)) {
        const std::vector<BoundField> fields = BindFields(*this, object);
        // A null node goes this way too, so its required fields are still checked.
        if (node.IsMap() || node.IsNull()) {
            LoadFields(*this, fields, node, loader);
        } else if (IsPositional) {
            LoadFields(*this, fields, NameByPosition(node, fields, loader), loader);
        } else {
            loader.Error(node, fmt::format("expected the fields of {}: {}", Name, KeysOf(fields)));
        }
    }
    if (AfterLoad) {
        AfterLoad(object);
    }
}

void TypeInfo::CopyFields(void* object, void* source) const {
    if (Base) {
        Base->CopyFields(ToBase(object), ToBase(source));
    }
    for (const FieldInfo& field : Fields) {
        field.Ops->Assign(field.Locate(object), field.Locate(source));
    }
}

void TypeInfo::Visit(void* object, ContentVisitor& visitor) const {
    visitor.OnRecord(*this, object);
    ForEachField(*this, object, [&visitor](BoundField field) { field.Info->Ops->Visit(field.Value, visitor); });
}

void LoadRecord(Record& record, const ContentNode& node, Loader& loader) {
    const TypeInfo& type = record.GetType();
    type.Load(type.FromRecord(&record), node, loader);
}

void VisitRecord(const Record& record, ContentVisitor& visitor) {
    const TypeInfo& type = record.GetType();
    type.Visit(type.FromRecord(const_cast<Record*>(&record)), visitor);
}

std::unique_ptr<Record> CopyRecord(const Record& record) {
    const TypeInfo& type = record.GetType();
    if (!type.Construct) {
        throw std::logic_error(fmt::format("A {} cannot be copied", type.Name));
    }
    // Owned from the start, so the new record is freed if copying a field throws.
    std::unique_ptr<Record> copy(type.Construct());
    type.CopyFields(type.FromRecord(copy.get()), type.FromRecord(const_cast<Record*>(&record)));
    return copy;
}

}  // namespace Engine
