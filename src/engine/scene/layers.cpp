/*
 * Translates layer names into their positions in the project's list, and lists of names into bit
 * masks. Index throws for an unknown name, whereas Read logs a loader error and carries on with
 * layer 0.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"

namespace Engine {
namespace {

std::optional<int> FindLayer(const ContentLibrary& library, std::string_view name) {
    const std::vector<std::string>& names = library.Project().Layers;
    const auto index = std::ranges::find(names, name) - names.begin();
    // A name not found yields the list's size and fails this test, as does any past the 32 that a
    // mask can hold.
    return index < std::min<std::ptrdiff_t>(std::ssize(names), Layers::kCount) ? std::optional<int>(index)
                                                                               : std::nullopt;
}

}  // namespace

int Layers::Index(std::string_view name) {
    if (const std::optional<int> layer = FindLayer(Content(), name)) {
        return *layer;
    }
    throw std::invalid_argument(fmt::format("There is no layer '{}'", name));
}

int Layers::Read(const ContentNode& node, Loader& loader) {
    const std::optional<int> layer = FindLayer(loader.Library(), node.Text());
    if (!layer) {
        loader.Error(node, fmt::format("project.yaml names no layer '{}'", node.Text()));
    }
    return layer.value_or(0);
}

FIELDS(LayerMask) {}

bool LayerMask::LoadShorthand(const ContentNode& node, Loader& loader) {
    *this = node.Text() == "All" ? All() : LayerMask{};
    // No bits means the text was not All. Layers 1 and 3 give 2 | 8 = 10; a null node leaves the
    // mask empty.
    if (Bits == 0 && !node.IsNull()) {
        for (const ContentNode& name : node.IsList() ? node.Items() : std::vector{node}) {
            *this = *this | Of(Layers::Read(name, loader));
        }
    }
    return true;
}

}  // namespace Engine
