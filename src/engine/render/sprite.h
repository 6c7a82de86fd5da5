#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Engine {

class Bitmap;
class Texture;
struct BakedSprite;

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

    Sprite(const BakedSprite& baked, std::shared_ptr<Texture> page);

    /// A picture made while the game runs, pivoted at its centre. Keep the pointer for as long as anything shows it.
    static std::shared_ptr<Sprite> FromBitmap(Bitmap pixels);
    /// Null unless the bytes are a PNG or a JPEG.
    static std::shared_ptr<Sprite> Decode(std::span<const std::uint8_t> bytes);

    /// Shows other pixels of the same size, such as a video's next frame. Only for pictures made from a bitmap.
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

    /// Reads them back from its page, which is slow.
    Bitmap Pixels() const;

    const Texture& Page() const { return *_page; }
    /// Where a point of the picture, from (0, 0) at its lower left to (1, 1), lies on its page.
    Vec2 ToUv(Vec2 point) const { return _uvOrigin + _uvSpan * point; }

private:
    std::shared_ptr<Texture> _page;
    Vec2 _uvOrigin{0.0f, 1.0f};
    Vec2 _uvSpan{1.0f, -1.0f};
    Vec2 _pixelSize{};
    Vec2 _pivot{0.5f, 0.5f};
    SpriteBorder _border;
    std::vector<std::vector<Vec2>> _outlines;
};

}  // namespace Engine
