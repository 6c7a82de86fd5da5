#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets/reflect.h"

namespace Engine {

/// The up to 32 layers named in project.yaml, by which physics and cameras tell objects apart.
namespace Layers {

inline constexpr int kCount = 32;

/// Throws for an unknown name.
int Index(std::string_view name);
/// Reads a layer's name from content.
int Read(const ContentNode& node, Loader& loader);

}  // namespace Layers

/// A set of layers. Written as a name, a list of names, or `All`.
struct LayerMask {
    REFLECT_STRUCT(LayerMask);

    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {1U << static_cast<unsigned>(layer)}; }
    static LayerMask Of(std::string_view name) { return Of(Layers::Index(name)); }

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;

    bool LoadShorthand(const ContentNode& node, Loader& loader);
};

}  // namespace Engine
