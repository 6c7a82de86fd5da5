/*
 * Tells whether the player has met a sticker's object, and prepares the places a page offers: a
 * jittered grid that depends only on the page's size and seed.
 */
#include "ui/menus/compendium/sticker.h"

#include "engine/core/random.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"

namespace UI {
namespace {

constexpr int kGridSteps = 10;
constexpr float kJitter = 10.0f;

}  // namespace

bool Sticker::IsHidden() const {
    return Platforms::Runtime::Progress->ProgressData.GetEncounters(RelatedObject) <= 0;
}

StickerPage::StickerPage(const Engine::Rect& rect, int seed) : Rect(rect), RandomSeed(seed) {
    Engine::Random random(seed);
    const Engine::Vec2 size = rect.Size();
    const auto offCenter = [size](Engine::Vec2 point) { return glm::distance(point, size / 2.0f); };
    for (int x = 0; x < kGridSteps; ++x) {
        for (int y = 0; y < kGridSteps; ++y) {
            // On a page 1000 wide the columns start at 0, 100 and so on to 900, before the jitter.
            const Engine::Vec2 point =
                Engine::Vec2(x, y) * size / static_cast<float>(kGridSteps) + random.InsideUnitCircle() * kJitter;
            // Inserting in order keeps the list sorted at every step.
            StickerPositions.insert(std::ranges::upper_bound(StickerPositions, offCenter(point), {}, offCenter), point);
        }
    }
}

}  // namespace UI
