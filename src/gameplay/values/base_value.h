#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/reflect.h"

namespace Utils {
class BinaryReader;
class BinaryWriter;
}  // namespace Utils

namespace Gameplay {

/// A named number of an item or a combatant. Abilities read it by name, and descriptions show it as `{[Name]}`.
struct BaseValue {
    std::string Name;
    double Value = 0.0;
    bool Persistent = false;  ///< Keeps what it has grown to from room to room.

    void Save(Utils::BinaryWriter& writer) const;
    static BaseValue Load(Utils::BinaryReader& reader, std::uint32_t version);
};

/// The first value of that name, or null.
const BaseValue* FindBaseValue(const std::vector<BaseValue>& values, std::string_view name);
BaseValue* FindBaseValue(std::vector<BaseValue>& values, std::string_view name);

void SaveBaseValues(Utils::BinaryWriter& writer, const std::vector<BaseValue>& values);
std::vector<BaseValue> LoadBaseValues(Utils::BinaryReader& reader, std::uint32_t version);

}  // namespace Gameplay

namespace Engine {

class ContentVisitor;
template <class T>
struct Codec;

/// Base values are written by name: `{Damage: 6, Growth: !Persistent 0}`.
template <>
struct Codec<std::vector<Gameplay::BaseValue>> {
    static void Load(std::vector<Gameplay::BaseValue>& values, const ContentNode& node, Loader& loader);
    static void Visit(std::vector<Gameplay::BaseValue>& /*values*/, ContentVisitor& /*visitor*/) {}
};

}  // namespace Engine
