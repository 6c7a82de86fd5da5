/*
 * Stores, finds and loads the named numbers that expression trees read. Content supplies them as a
 * map through the codec, while the binary functions write and read a list as a count followed by
 * its entries. Lookup is a linear search by exact name, so among duplicates the earliest entry
 * hides the later ones.
 */
#include "gameplay/values/base_value.h"

#include <algorithm>
#include <utility>

#include "engine/assets/loader.h"
#include "utils/binary_stream.h"

namespace Gameplay {

void BaseValue::Save(Utils::BinaryWriter& writer) const {
    writer.WriteString(Name);
    writer.WriteDouble(Value);
    writer.WriteBool(Persistent);
}

BaseValue BaseValue::Load(Utils::BinaryReader& reader, std::uint32_t /*version*/) {
    // Braced initialisers run from left to right, so the reads happen in the order in which Save
    // writes: name, number, flag. Reordering the members or the writes means changing both
    // methods.
    return {.Name = reader.ReadString(), .Value = reader.ReadDouble(), .Persistent = reader.ReadBool()};
}

const BaseValue* FindBaseValue(const std::vector<BaseValue>& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &BaseValue::Name);
    return found != values.end() ? &*found : nullptr;
}

BaseValue* FindBaseValue(std::vector<BaseValue>& values, std::string_view name) {
    // Reuses the const search; the cast only gives back the write access that the caller's
    // non-const list already allowed.
    return const_cast<BaseValue*>(FindBaseValue(std::as_const(values), name));
}

void SaveBaseValues(Utils::BinaryWriter& writer, const std::vector<BaseValue>& values) {
    writer.WriteCount(values.size());
    for (const BaseValue& value : values) {
        value.Save(writer);
    }
}

std::vector<BaseValue> LoadBaseValues(Utils::BinaryReader& reader, std::uint32_t version) {
    std::vector<BaseValue> values;
    for (int count = reader.ReadCount(); count > 0; --count) {
        values.push_back(BaseValue::Load(reader, version));
    }
    return values;
}

}  // namespace Gameplay

void Engine::Codec<std::vector<Gameplay::BaseValue>>::Load(std::vector<Gameplay::BaseValue>& values,
                                                           const ContentNode& node, Loader& loader) {
    // Replaces whatever the list held, defaults included, instead of merging by name.
    values.clear();
    loader.ExpectMap(node);
    for (const auto& [name, value] : node.Entries()) {
        const Loader::FieldScope scope(loader, name);
        const bool isPersistent = value.Tag() == "Persistent";
        if (!isPersistent && !value.Tag().empty()) {
            loader.Error(value, "a base value is a number, tagged !Persistent or not at all");
        }
        // `{Damage: 6, Growth: !Persistent 0}` yields Damage 6 with the flag false and Growth 0
        // with it true.
        values.push_back({name, loader.ReadNumber(value.WithTag("")), isPersistent});
    }
}
