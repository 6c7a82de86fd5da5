/*
 * Assigns sprites to atlas pages. Large sprites get a page each in a first pass, while the others
 * are grouped by folder and then packed group by group, so no page mixes folders. Groups hold
 * pointers into the caller's vector, which must not be resized meanwhile.
 */
#include "bake/atlas_packer.h"

#include <algorithm>
#include <map>

#include "engine/render/atlas/shelf_packer.h"

namespace Bake {
namespace {

using Engine::BakedSprite;
using Engine::kAtlasPageSize;

constexpr int kGrid = 1 << Engine::kAtlasReductions;
constexpr int kMaxSharedArea = kAtlasPageSize * kAtlasPageSize / 5;

// Adds the bleed on both sides and rounds up to the grid. With a grid of 8 and a bleed of 4, 100
// texels become 108 and then 112.
glm::ivec2 CellSize(const BakedSprite& sprite) {
    return (sprite.TexelSize + 2 * kBleed + kGrid - 1) / kGrid * kGrid;
}

bool StandsAlone(const BakedSprite& sprite) {
    const glm::ivec2 cell = CellSize(sprite);
    return std::max(cell.x, cell.y) > kAtlasPageSize || cell.x * cell.y > kMaxSharedArea;
}

void PackGroup(std::vector<BakedSprite*>& group, std::vector<glm::ivec2>& pageSizes) {
    // Tallest first, so that sprites of similar height end up side by side; equal heights keep
    // their order in the vector.
    std::ranges::sort(group, {}, [](const BakedSprite* sprite) { return std::pair(-sprite->TexelSize.y, sprite); });
    const std::size_t firstPage = pageSizes.size();
    std::vector<Engine::ShelfPacker> pages;
    for (BakedSprite* sprite : group) {
        // Takes the first page with room. The loop ends because StandsAlone has kept out cells
        // larger than an empty page.
        for (std::size_t page = 0;; ++page) {
            if (page == pages.size()) {
                pages.emplace_back(kAtlasPageSize);
                pageSizes.emplace_back(kAtlasPageSize);
            }
            if (const std::optional<glm::ivec2> cell = pages[page].Place(CellSize(*sprite))) {
                sprite->Page = static_cast<int>(firstPage + page);
                sprite->TexelCorner = *cell + kBleed;
                break;
            }
        }
    }
}

}  // namespace

std::vector<glm::ivec2> PackAtlases(std::vector<BakedSprite>& sprites) {
    std::vector<glm::ivec2> pageSizes;
    std::map<std::string, std::vector<BakedSprite*>> groups;
    for (BakedSprite& sprite : sprites) {
        if (StandsAlone(sprite)) {
            sprite.Page = static_cast<int>(pageSizes.size());
            sprite.TexelCorner = {0, 0};
            pageSizes.push_back(sprite.TexelSize);
        } else {
            // "ui/heart" goes to "ui/". Without a slash, npos + 1 wraps to 0 and the group is the
            // empty name.
            groups[sprite.Name.substr(0, sprite.Name.find('/') + 1)].push_back(&sprite);
        }
    }
    for (auto& [folder, group] : groups) {
        PackGroup(group, pageSizes);
    }
    return pageSizes;
}

}  // namespace Bake
