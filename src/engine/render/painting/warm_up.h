#pragma once

#include <span>
#include <vector>

namespace Engine {

class SceneObject;
class Sprite;
class Texture;

/// Gets the pictures and glyphs of objects that are about to show ready in the frames before they do, so that the
/// frame in which they appear has little left to load. What is got ready is what drawing them as they stand would use;
/// whatever differs when they show is loaded then, as it would have been anyway. Nothing of the game changes.
class WarmUp {
public:
    /// The objects, active or not, with all below them, and the pictures, in place of what was queued before; and lets
    /// go of what was got ready for that and has not shown. The pictures must outlive the warm-up, as content does.
    static void Queue(std::span<const SceneObject* const> roots, std::span<const Sprite* const> pictures);
    /// While a frame is painted, before the atlas loads what it awaits: draws queued things aside until they have asked
    /// for about a frame's share of new pixels.
    static void Advance();
    /// The pictures too large for the atlas that the queued things drew from since the last call.
    static std::vector<const Texture*> TakeLargePictures();
    static void Clear();
};

}  // namespace Engine
