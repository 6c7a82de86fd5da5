/*
 * Builds sprites from two sources: pictures baked into a catalog, which are added to the content
 * library by name, and bitmaps supplied while the program runs. Each constructor fills either the
 * baked picture or the made texture, and the methods that deal in pixels choose by whether there
 * is a texture.
 */
#include "engine/render/sprite.h"

#include "engine/assets/content_library.h"
#include "engine/assets/fields.h"
#include "engine/render/atlas/baked_catalog.h"
#include "engine/render/atlas/baked_picture.h"

namespace Engine {
namespace {

void AddBakedSprites(ContentLibrary& library) {
    const std::filesystem::path& folder = library.BakedFolder();
    const std::optional<BakedCatalog> catalog = BakedCatalog::Load(folder);
    if (!catalog) {
        library.AddError({(folder / BakedCatalog::kFileName).string(), 0, "", "is missing or damaged; build again"});
        return;
    }
    for (const BakedSprite& baked : catalog->Sprites) {
        library.Add(baked.Name, std::make_unique<Sprite>(baked, folder));
    }
}

// Initialising this constant registers the source; nothing reads its value.
[[maybe_unused]] const bool kRegistered = ContentLibrary::AddSource(&AddBakedSprites);

}  // namespace

FIELDS(Sprite) {}

Sprite::Sprite(const BakedSprite& baked, const std::filesystem::path& bakedFolder)
    : _baked(std::make_shared<BakedPicture>(bakedFolder / BakedCatalog::kPictureFolder / baked.File, baked.TexelSize)),
      _pixelSize(baked.Size),
      _pivot(baked.Pivot),
      _border{baked.Border[0], baked.Border[1], baked.Border[2], baked.Border[3]},
      _outlines(baked.Outlines) {
    for (std::vector<Vec2>& outline : _outlines) {
        for (Vec2& point : outline) {
            // Outlines arrive in pixels from the lower left. In a 200 x 100 picture with a central
            // pivot, (150, 60) lies (50, 10) pixels from the pivot, or about (0.57, 0.11) units.
            point = (point - _pivot * _pixelSize) / kPixelsPerUnit;
        }
    }
}

Sprite::Sprite(Bitmap pixels) : _pixelSize(pixels.Width(), pixels.Height()) {
    pixels.PremultiplyAlpha();
    _made = std::make_shared<Texture>(std::move(pixels));
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap pixels) {
    return std::make_shared<Sprite>(std::move(pixels));
}

std::shared_ptr<Sprite> Sprite::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? FromBitmap(std::move(*pixels)) : nullptr;
}

// Writes into the existing texture and, unlike the bitmap constructor, does not premultiply.
void Sprite::Overwrite(const Bitmap& pixels) {
    if (!_made) {
        throw std::logic_error("A baked picture cannot be overwritten");
    }
    _made->Write(pixels);
}

Bitmap Sprite::Pixels() const {
    return _made ? _made->Read() : _baked->Load();
}

TextureRegion Sprite::RegionFor(float scale) const {
    return _made ? TextureRegion{_made.get()}
                 : _baked->RegionFor(scale * _pixelSize.x / static_cast<float>(_baked->Size().x));
}

Rect Sprite::Bounds() const {
    return BoundsAt(Size());
}

Rect Sprite::BoundsAt(Vec2 size) const {
    // A pivot of (0.5, 0) and a size of (4, 2) give (-2, 0) to (2, 2).
    return {-_pivot * size, (1.0f - _pivot) * size};
}

bool Sprite::HasBorder() const {
    return _border.Left + _border.Bottom + _border.Right + _border.Top > 0.0f;
}

}  // namespace Engine
