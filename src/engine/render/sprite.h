#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

class BakedPicture;
class Bitmap;
class Texture;
struct BakedSprite;
struct TextureRegion;

/// Pixels of the 1920 x 1080 reference screen in one world unit: that screen is 22 units wide.
inline constexpr float kPixelsPerUnit = 1920.0f / 22.0f;

/// The rims of a picture that keep their size when it is sliced, in pixels of the reference screen.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

/// A picture. Those of the content are named by their path under `content/art/`, without `.svg`.
class Sprite final : public Asset {
    REFLECT(Sprite, Asset);

    Sprite(const BakedSprite& baked, const std::filesystem::path& bakedFolder);
    explicit Sprite(Bitmap pixels);

    /// A picture made while the game runs, pivoted at its centre. Keep the pointer for as long as anything shows it.
    static std::shared_ptr<Sprite> FromBitmap(Bitmap pixels);
    /// Null unless the bytes are a PNG or a JPEG.
    static std::shared_ptr<Sprite> Decode(std::span<const std::uint8_t> bytes);

    /// Shows other, premultiplied pixels of the same size, such as a video's next frame. Not for baked pictures.
    void Overwrite(const Bitmap& pixels);

    /// In pixels of the reference screen, which is also its native size in the interface.
    Vec2 PixelSize() const { return _pixelSize; }
    /// In world units.
    Vec2 Size() const { return _pixelSize / kPixelsPerUnit; }
    /// From (0, 0) at the lower left to (1, 1).
    Vec2 Pivot() const { return _pivot; }
    /// In world units about the pivot.
    Rect Bounds() const;
    /// The same for the picture stretched to `size`.
    Rect BoundsAt(Vec2 size) const;
    const SpriteBorder& Border() const { return _border; }
    bool HasBorder() const;

    /// The silhouette, in world units about the pivot: one simple, counter-clockwise, usually concave polygon for each
    /// island, the largest first. Empty unless the drawing has `data-outline="true"`.
    const std::vector<std::vector<Vec2>>& Outlines() const { return _outlines; }

    /// Reads them back from its file, which is slow.
    Bitmap Pixels() const;

    /// What to draw it from in this frame, if a pixel of the reference screen covers `scale` pixels of the real one.
    TextureRegion RegionFor(float scale) const;

private:
    std::shared_ptr<BakedPicture> _baked;
    std::shared_ptr<Texture> _made;  ///< Instead, for a picture made from a bitmap.
    Vec2 _pixelSize{};
    Vec2 _pivot{0.5f, 0.5f};
    SpriteBorder _border;
    std::vector<std::vector<Vec2>> _outlines;
};

}  // namespace Engine
