#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Gameplay {
class PersistentAsset;
}  // namespace Gameplay

namespace UI {

/// One entry of the compendium, and where it is stuck.
struct Sticker {
    const Engine::Sprite* Sprite = nullptr;
    const Gameplay::PersistentAsset* RelatedObject = nullptr;
    bool HasBeenPlaced = false;
    Engine::Rect PlacementRect;  ///< A square, in the album's own pixels.
    float Rotation = 0.0f;
    bool IsSelected = false;

    /// The player has never met what it stands for.
    bool IsHidden() const;
};

using Stickers = std::vector<std::shared_ptr<Sticker>>;

struct StickerPage {
    UI::Stickers Stickers;
    /// Where a sticker's lower left corner may go, measured from that of the page; the most central first.
    std::vector<Engine::Vec2> StickerPositions;
    Engine::Rect Rect;
    int RandomSeed = 0;

    StickerPage(const Engine::Rect& rect, int seed);
};

}  // namespace UI
