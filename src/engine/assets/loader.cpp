/*
 * Turns content nodes into C++ values, with a fallback after every reported fault so that the
 * caller can go on. For records, ReadAsset calls ReadRecord, which asks ReadType for the class,
 * constructs it and has LoadRecord fill it through this same loader. The loader's errors are
 * labelled with _path, which nested FieldScope objects push to and pop from. Validation writes to
 * an error list in the same way, but labels its entries with an owner and a field.
 */
#include "engine/assets/loader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "engine/assets/object_lookup.h"
#include "engine/assets/type_info.h"
#include "engine/core/enums.h"

namespace Engine {
namespace {

/// A template's fault is met again in everything that extends it; once is enough.
void AddOnce(std::vector<ContentError>& errors, ContentError error) {
    if (std::ranges::find(errors, error) == errors.end()) {
        errors.push_back(std::move(error));
    }
}

}  // namespace

void Loader::Error(const ContentNode& node, std::string message) {
    // The path holds views, so the keys given to FieldScope must outlive their scope. The keys
    // "Body" and "Size" are reported as "Body.Size".
    AddOnce(_errors, node.MakeError(fmt::format("{}", fmt::join(_path, ".")), std::move(message)));
}

bool Loader::ReadBool(const ContentNode& node) {
    if (node.Text() != "true" && node.Text() != "false") {
        Error(node, "expected true or false");
    }
    return node.Text() == "true";
}

std::int64_t Loader::ReadInteger(const ContentNode& node, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const char* end = node.Text().data() + node.Text().size();
    const auto result = std::from_chars(node.Text().data(), end, value);
    // from_chars stops at the first character that does not fit, so "12px" yields 12 without an
    // error code; only the comparison with `end` rejects it. Overflow does set the code. The
    // fallback is 0, even where `min` is higher.
    if (result.ec != std::errc() || result.ptr != end || value < min || value > max) {
        Error(node, fmt::format("expected a whole number from {} to {}", min, max));
        return 0;
    }
    return value;
}

double Loader::ReadNumber(const ContentNode& node) {
    double value = 0.0;
    if (node.IsNumber()) {
        std::from_chars(node.Text().data(), node.Text().data() + node.Text().size(), value);
    } else {
        Error(node, "expected a number");
    }
    return value;
}

std::string Loader::ReadText(const ContentNode& node) {
    if (node.IsList() || node.IsMap()) {
        Error(node, "expected a text");
    }
    return node.Text();
}

std::vector<double> Loader::ReadVector(const ContentNode& node, int count) {
    // A lone number fills all places: 2 with a count of 3 gives 2, 2, 2. Otherwise the zeros stay
    // unless a list of the exact length replaces them; a bad item in such a list is reported and
    // becomes 0 by itself.
    std::vector<double> values(count, node.IsNumber() ? ReadNumber(node) : 0.0);
    if (std::ssize(node.Items()) == count) {
        std::ranges::transform(node.Items(), values.begin(), [this](const auto& item) { return ReadNumber(item); });
    } else if (!node.IsNumber()) {
        Error(node, fmt::format("expected a list of {} numbers", count));
    }
    return values;
}

Color Loader::ReadColor(const ContentNode& node) {
    // Hex is tried first, so a palette entry whose name also reads as hex cannot be reached from
    // here.
    std::optional<Color> color = Color::FromHex(node.Text());
    if (!color) {
        color = _library.Project().FindColor(node.Text());
    }
    if (!color) {
        Error(node, "expected rrggbb, rrggbbaa, or a name from the palette in project.yaml");
    }
    return color.value_or(kWhite);
}

std::int64_t Loader::ReadEnum(const ContentNode& node, const EnumInfo& info) {
    if (node.IsList()) {
        // Flags are combined by OR, so values 1 and 4 give 5. An unknown flag is reported and adds
        // nothing, while the others still count; an empty list gives 0.
        std::int64_t flags = 0;
        for (const ContentNode& flag : node.Items()) {
            flags |= ReadEnum(flag, info);
        }
        return flags;
    }
    const std::optional<std::int64_t> value = info.ValueOf(node.Text());
    if (!value) {
        std::vector<std::string_view> names;
        std::ranges::transform(info.Entries, std::back_inserter(names), &EnumInfo::Entry::Name);
        Error(node, fmt::format("'{}' is no {}; expected one of {}", node.Text(), info.Name, fmt::join(names, ", ")));
    }
    return value.value_or(0);
}

const Asset* Loader::ReadAsset(const ContentNode& node, const TypeInfo& type) {
    // This comes before the null test so that a bare tag with no fields makes an asset and not a
    // null reference. ReadRecord returns null after an unsuitable tag, so Adopt must be able to
    // take null.
    if (node.IsMap() || !node.Tag().empty()) {
        return _library.Adopt(ReadRecord(node, type), node);
    }
    if (node.IsNull()) {
        return nullptr;
    }
    const Asset* asset = _library.Find(node.Text(), type);
    if (!asset) {
        Error(node, fmt::format("there is no {} named '{}'", type.Name, node.Text()));
    }
    return asset;
}

std::vector<const Asset*> Loader::AllAssets(const TypeInfo& type) const {
    return _library.All(type);
}

const TypeInfo* Loader::ReadType(const ContentNode& node, const TypeInfo& base) {
    const TypeInfo* type = node.Tag().empty() ? &base : TypeInfo::Find(node.Tag());
    // A type without Construct cannot be made, so an untagged node whose base is such a type ends
    // in the error that asks for a tag.
    if (type && type->IsA(base) && type->Construct && type != &Asset::StaticType()) {
        return type;
    }
    Error(node, node.Tag().empty() ? fmt::format("needs a tag that says which kind of {} it is", base.Name)
                                   : fmt::format("!{} is no kind of {}", node.Tag(), base.Name));
    return nullptr;
}

std::unique_ptr<Record> Loader::ReadRecord(const ContentNode& node, const TypeInfo& base) {
    const TypeInfo* type = ReadType(node, base);
    if (!type) {
        return nullptr;
    }
    std::unique_ptr<Record> record(type->Construct());
    // Passing this loader on keeps the path and the object scope for everything nested in the
    // record.
    LoadRecord(*record, node, *this);
    return record;
}

Object* Loader::ReadObject(const ContentNode& node, Object* (*pick)(SceneObject&)) {
    if (node.IsNull()) {
        return nullptr;
    }
    Object* found = nullptr;
    // A template takes precedence over an object of the same name. If `pick` turns that template
    // down, the scope is not searched any more. Without a scope, only templates can be found.
    if (SceneObject* root = _library.FindTemplate(node.Text())) {
        found = pick(*root);
    } else if (_scope) {
        found = FindNearest(*_scope, node.Text(), pick);
    }
    if (!found) {
        Error(node, fmt::format("there is no object or template '{}' with the right component", node.Text()));
    }
    return found;
}

bool Loader::ExpectMap(const ContentNode& node) {
    if (!node.IsMap() && !node.IsNull()) {
        Error(node, "expected keys with values");
    }
    // Null counts as an empty map: the answer is false, but nothing is reported.
    return node.IsMap();
}

void Validation::Error(std::string_view field, std::string message) {
    // A field that was left out has no node of its own, so the error points at the whole record.
    const ContentNode* written = _node.Find(field);
    AddOnce(_errors, (written ? *written : _node).MakeError(fmt::format("{}.{}", _owner, field), std::move(message)));
}

void Validation::Require(bool condition, std::string_view field, std::string_view message) {
    if (!condition) {
        Error(field, std::string(message));
    }
}

void Validation::RequireText(std::string_view field, const std::string& key) {
    if (!key.empty() && !_library.Strings().Contains(key)) {
        Error(field, fmt::format("there is no text '{}'", key));
    }
}

}  // namespace Engine
