#pragma once

#include <vector>

#include "engine/render/atlas/baked_catalog.h"

namespace Bake {

/// Pixels repeated round each picture of a shared page.
inline constexpr int kBleed = (1 << Engine::kAtlasReductions) / 2;

/// Gives every sprite its page and its corner there, and returns the size of each page.
///
/// Small pictures share pages with those of their own folder, which tend to be on screen together. A large one gets a
/// page of exactly its size, so that a fight holds in memory only the characters and the backdrop that are in it.
std::vector<glm::ivec2> PackAtlases(std::vector<Engine::BakedSprite>& sprites);

}  // namespace Bake
